/*
 * Turns the stored OfflineTime stamp into a bounded absence. Init subscribes SaveTime to the clock
 * second, takes the shared game data unless Data is already set, and measures once; each later
 * focus gain measures again. The old stamp must be read before SaveTime replaces it.
 */
#include "core/OfflineControl.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/save/BinaryDateTime.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <sstream>

EvtCallback OfflineControl::SaveTimeCB() {
    // Each call builds a new callback, but owner and tag make them equal, so OnDestroy removes the
    // one Init added.
    return EvtCallback::Keyed(this, 0, [this](const EvtParam&) { SaveTime(); });
}

void OfflineControl::Awake() {
    SceneService::Awake();
    // Coming back from the background measures the absence again.
    focusListener_ = gc::Application::AddFocusListener([this](bool gained) {
        // Before Init, Data may still be null, and measuring reads through it.
        if (gained && IsInit) ChackOfflineTime();
    });
}

void OfflineControl::OnDestroy() {
    gc::Application::RemoveListener(focusListener_);
    EvtDispatcher::RemoveListener(Events::OnTimeChange, SaveTimeCB());
    SceneService::OnDestroy();
}

void OfflineControl::Init() {
    gc::Log::Info("OfflineControl Init");
    EvtDispatcher::AddListener(Events::OnTimeChange, SaveTimeCB());
    if (!Data) Data = DataContral::gameData;
    ChackOfflineTime();
    ChackOfflineDay();
    IsInit = true;
}

float OfflineControl::GetOfflineTime() const { return static_cast<float>(BinaryDateTime::SecondsSince(Data->OfflineTime)); }

int OfflineControl::GetCurrentDay() { return gc::Clock::ToLocalDate(gc::Clock::UtcNowTicks()).dayOfYear; }

void OfflineControl::SaveTime() { Data->OfflineTime = BinaryDateTime::Now(); }

void OfflineControl::ChackOfflineTime() {
    if (Data->OfflineTime != 0) {
        // A clock set back since the last stamp would make a negative absence, which lengthens
        // every timer it should shorten; a stamp from far away would count without end.
        const float away = GetOfflineTime();
        // A stamp 30 s ahead of the clock gives -30 here: the log names 30 s and the absence
        // becomes 0.
        if (!(away >= 0)) {
            std::ostringstream line;
            line << "the clock went back " << -away << " s since the game was last seen; the time away counts as 0";
            gc::Log::Warning(line.str());
            OfflineTime = 0;
        } else {
            // The cap is 31622400 s, so 400 days away (34560000 s) count as 366.
            OfflineTime = std::min(away, kMaxOfflineSeconds);
        }
        SaveTime();
        OnOfflineBackGame();
    } else {
        // A stamp of 0 means none was stored, so this only starts the record and raises no event.
        SaveTime();
        OfflineTime = 0;
    }
}

void OfflineControl::ChackOfflineDay() {
    const int today = GetCurrentDay();
    IsNewDay = Data->Day == -1 || Data->Day != today;
    if (IsNewDay) Data->Day = today;
}

void OfflineControl::OnOfflineBackGame() {
    // The payload holds a float, and a listener has to cast the any to exactly that type.
    EvtDispatcher::Trigger(Events::OnOfflineBack, EvtParam{std::any(OfflineTime)});
    std::ostringstream line;
    line << "Offline " << OfflineTime;
    gc::Log::Info(line.str());
}
