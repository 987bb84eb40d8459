/*
 * Turns frame time into the game's slower beats. Update adds each frame's step to separate
 * counters and resets a counter at its threshold, so even a very long frame fires a beat at most
 * once. Awake keeps the ids of its save listeners for OnDestroy to remove.
 */
#include "core/GameSupport.h"

#include "core/BuffMgr.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/GameModel.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/ShaderGlobals.h"
#include "platform/Time.h"

void GameSupport::Awake() {
    SceneService::Awake();
    SaveTimeValue = SecondTimeValue = FreeTimeValue = 0;
    focusListener_ = gc::Application::AddFocusListener([](bool) { Save(); });
    quitListener_ = gc::Application::AddQuitListener([] { Save(); });
}

void GameSupport::OnDestroy() {
    gc::Application::RemoveListener(focusListener_);
    gc::Application::RemoveListener(quitListener_);
    SceneService::OnDestroy();
}

void GameSupport::Init() {
    gc::Log::Info("GameSupport Init");
    BuffMgr::Inst().Init();
}

// The clock's saves are the synced ones: each makes the buffered saves before it durable.
void GameSupport::Save() { DataContral::SaveData(DataContral::Durability::Synced); }

void GameSupport::Update() {
    BuffMgr::Inst().BuffUpdate();
    const float step = gc::Time::deltaTime();
    SecondTimeValue += step;
    if (SecondTimeValue >= 1) {
        // The remainder is dropped, so the time scale stretches or shrinks the clock second.
        SecondTimeValue = 0;
        // The model counts first, so listeners of the event find the second already added; the
        // periodic save follows both.
        if (DataContral::Game) DataContral::Game->OnTimeChange();
        EvtDispatcher::Trigger(Events::OnTimeChange);
        SaveTimeValue += 1;
        if (SaveTimeValue > 60) {
            SaveTimeValue = 0;
            Save();
        }
    }
    OnUpdate.Invoke();
    OnLaterUpdate.Invoke();
    FreeTimeValue += step;
    if (FreeTimeValue >= 0.1f) {
        // The excess is dropped here too: with 0.03 s frames the hook runs on every fourth frame,
        // at 0.12 s.
        FreeTimeValue = 0;
        OnFreeUpdate.Invoke();
    }
    ScaleTimeValue += gc::Time::unscaledDeltaTime();
    // Wrapping to 0 keeps the published value below 20.
    if (ScaleTimeValue >= 20) ScaleTimeValue = 0;
    gc::ShaderGlobals::SetFloat("globalUnscaledTime", ScaleTimeValue);
}

void GameSupport::FixedUpdate() { OnFixedUpdate.Invoke(); }
