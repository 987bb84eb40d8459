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
    // The longest absence counted (a year and a day): every timer it shortens is far shorter, and
    // it keeps the seconds a whole number that every listener can hold.
    static constexpr float kMaxOfflineSeconds = 366.0f * 24 * 3600;

    std::shared_ptr<GameInfo> Data;
    bool IsNewDay = false;
    float OfflineTime = 0; // seconds of the last absence, 0 to kMaxOfflineSeconds
    bool IsInit = false;
    bool HasSign = false;

    // Called once by the boot, after the models exist.
    void Init();
    // Seconds since the stored offline stamp (negative when the clock was set back since).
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
