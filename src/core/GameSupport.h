#pragma once
// The game clock, one long-lived object of the start scene. Every frame it advances the timed
// buffs, counts clock seconds on game time (each raises Events::OnTimeChange; every 61st saves),
// runs the per-frame hooks, the per-tenth-second hook, and publishes the real-time shader clock
// "globalUnscaledTime". Every physics step it runs OnFixedUpdate. It saves whenever the
// application gains or loses focus and when it quits. Its saves are synced to the disk (the
// game's other saves are buffered, see DataContral).
#include "core/ClockHook.h"
#include "core/SceneService.h"
#include "platform/Ref.h"


class GameSupport : public SceneService<GameSupport, true> {
public:
    float SaveTimeValue = 0;
    float SecondTimeValue = 0;
    float FreeTimeValue = 0;
    float ScaleTimeValue = 0;

    static inline ClockHook OnUpdate;      // every frame
    static inline ClockHook OnLaterUpdate; // every frame, after OnUpdate
    static inline ClockHook OnFreeUpdate;  // every 0.1 s of game time
    static inline ClockHook OnFixedUpdate; // every physics step

    // Starts the timed-buff manager; called once by the boot.
    void Init();
    static void Save();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    int focusListener_ = 0;
    int quitListener_ = 0;
};
