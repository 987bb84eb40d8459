/*
 * Runs rewarded videos one at a time through the ad handler on its own node, and records analytics
 * events. A request sets pending_, stops the game time and starts the video; the handler's result
 * restores the time and passes through Deliver, which frees pending_ before the caller hears it.
 * The static functions reach the object through Inst and treat a missing object or handler as not
 * ready. Awake must run before Init, which starts the handler that Awake found or added.
 */
#include "services/SDKManager.h"

#include "core/DataContral.h"
#include "core/EventLog.h"
#include "core/EvtDispatcher.h"
#include "core/ToolManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "services/LocalADHandler.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADPanel.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace {

void CloseWaitingPanel() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ADPanel>();
}

} // namespace

void SDKManager::Awake() {
    SceneService::Awake();
    // A handler already placed on the node wins; the local one is only the fallback.
    BaseADHandler* handler = node()->Get<BaseADHandler>();
    if (!handler) handler = node()->Add<LocalADHandler>();
    ADInst = handler;
}

void SDKManager::Init() {
    gc::Log::Info("SDKManager Init");
    if (ADInst) ADInst->Init();
    isReadey_ = true;
}

bool SDKManager::IsRewardADReady() { return Inst && Inst->ADInst && Inst->ADInst->IsRewardADReady(); }

std::optional<std::string> SDKManager::Pending() { return Inst ? Inst->pending_ : std::nullopt; }

void SDKManager::ShowRewardAD(const std::string& evtName, std::function<void(bool)> value) {
    SDKManager* self = Inst.Get();
    // Refused before the panel is touched: going further could close the waiting panel that
    // belongs to the pending request.
    if (self && self->pending_) {
        gc::Log::Warning("ShowRewardAD " + evtName + ": refused, the video " + *self->pending_ + " is pending");
        if (value) value(false);
        return;
    }
    if (!DataContral::IsDebug && UIRoot::Inst) UIRoot::Inst->Add<ADPanel>();
    // Also catches a missing object, since readiness is false without Inst; self can be
    // dereferenced below only because of this return.
    if (!IsRewardADReady()) {
        gc::Log::Info("ShowRewardAD " + evtName + ": no video ready");
        CloseWaitingPanel();
        if (value) value(false);
        return;
    }
    gc::Log::Info("ShowRewardAD " + evtName);
    self->pending_ = evtName;
    gc::Time::SetTimeScale(0);
    // The result may arrive after this object is gone. The time scale is restored even then, so
    // the game does not stay paused.
    const gc::Ref<SDKManager> ref = self;
    self->ADInst->ShowVideo(evtName, [ref, value = std::move(value)](bool t) mutable {
        // Goes back to the game's own scale and not to 1, so a chosen game speed survives the
        // video.
        gc::Time::SetTimeScale(DataContral::TimeScale);
        if (ref) ref->Deliver(t, std::move(value));
    });
}

void SDKManager::Deliver(bool t, std::function<void(bool)> value) {
    const gc::Ref<SDKManager> ref = this;
    // Counted in real time, so the delay does not depend on the game's time scale.
    ToolManager::inst()->DoActionRealtime(kResultDelay, [ref, t, value = std::move(value)] {
        // Freed, and the panel closed, before the caller hears the result: the callback may then
        // request the next video at once without being refused or losing its new panel.
        if (ref) ref->pending_.reset();
        CloseWaitingPanel();
        if (value) value(t);
        if (t) EvtDispatcher::Trigger(Events::OnFinishRewardVideo);
    });
}

bool SDKManager::IsInterstitialADReady() { return Inst && Inst->ADInst && Inst->ADInst->IsInterstitialReady(); }

void SDKManager::ShowInterstitialAD(const std::string& evtName) {
    if (Inst && Inst->ADInst) Inst->ADInst->ShowInterstitial(evtName, nullptr);
}

namespace {

// The branch must be chosen at compile time, because std::to_string takes no std::string. An int
// parameter level = 3 is logged as " level=3" and stored in the JSON as the number 3.
template <typename Value>
void Record(const std::string& name, const std::map<std::string, Value>& parameters) {
    std::string line = "SendEvent " + name;
    // Starts as an object so that an event without parameters is recorded as {} and not as null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        if constexpr (std::is_same_v<Value, std::string>)
            line += " " + key + "=" + value;
        else
            line += " " + key + "=" + std::to_string(value);
        params[key] = value;
    }
    gc::Log::Info(line);
    EventLog::Append(name, params);
}

} // namespace

void SDKManager::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    Record(name, parameters);
}

void SDKManager::SendEvent(const std::string& name, const std::map<std::string, int>& parameters) {
    Record(name, parameters);
}

void SDKManager::TriggerTaptic(const std::string& type) { gc::Log::Info("TriggerTaptic " + type); }
