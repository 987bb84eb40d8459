/*
 * Carries a component through enabling, disabling and destruction, keeping the engine's lists and
 * the routine scheduler in step. The flags in life_ record which hooks have run, so Awake runs
 * once and OnEnable and OnDisable alternate.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

#include <nlohmann/json.hpp>

namespace gc {

Component::~Component() {
    RoutineScheduler::Inst().StopOwnedBy(this);
    Engine::Inst().UnregisterComponent(this);
}

void Component::Attach(Node* node, std::string typeName) {
    node_ = node;
    typeName_ = std::move(typeName);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Comes before the early return, so the engine hears of the change even when the node is
    // inactive and no hook runs.
    Engine::Inst().Relist(this);
    if (!node_ || !node_->ActiveInHierarchy() || IsDestroying()) return;
    if (enabled) {
        if (!life_.awoken) {
            life_.awoken = true;
            Awake();
        }
        if (!life_.enabledCalled) {
            // Set before the hook, so an OnEnable that disables its own component still gets the
            // matching OnDisable.
            life_.enabledCalled = true;
            OnEnable();
        }
    } else if (life_.enabledCalled) {
        life_.enabledCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!node_ || !node_->ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("routine not started: \"" + (node_ ? node_->Name() : std::string("?")) +
                     "\" is inactive");
        return {};
    }
    return RoutineScheduler::Inst().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { RoutineScheduler::Inst().Stop(id); }

void Component::StopAllCoroutines() { RoutineScheduler::Inst().StopOwnedBy(this); }

void Component::Destroy() {
    // A repeated call ends here, so the component is scheduled once.
    if (IsDestroying()) return;
    destroying_ = true;
    Engine::Inst().Relist(this);
    Engine::Inst().ScheduleDestroy(this);
}

void Component::Load(const nlohmann::json&) {}

} // namespace gc
