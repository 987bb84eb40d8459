#pragma once
// Measures how long the game was away (closed or in the background) from the stamp that the
// clock writes every second, and tells the models through Events::OnOfflineBack; also notes the
// day of the year of each start. A long-lived object of the start scene.
#include "core/EvtCallback.h"
#include "core/SceneService.h"
#include "core/save/GameInfo.h"
#include "platform/Ref.h"

#include <memory>

class OfflineControl : public SceneService<OfflineControl, true> {
public:
    std::shared_ptr<GameInfo> Data;
    bool IsNewDay = false;
    float OfflineTime = 0; // seconds of the last absence
    bool IsInit = false;
    bool HasSign = false;

    // Called once by the boot, after the models exist.
    void Init();
    // Seconds since the stored offline stamp.
    float GetOfflineTime() const;
    // Today's day of the year, 1 to 366, local time.
    static int GetCurrentDay();

    void SaveTime();
    void ChackOfflineTime();
    void ChackOfflineDay();
    void OnOfflineBackGame();

    void Awake() override;
    void OnDestroy() override;

private:
    // SaveTime as the listener of every clock second.
    EvtCallback SaveTimeCB();
    int focusListener_ = 0;
};
