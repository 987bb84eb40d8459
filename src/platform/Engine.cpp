#include "platform/Engine.h"

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Time.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace gc {

// Never destroyed: tearing the scenes down among the statics' destructors would run the
// components' OnDisable and OnDestroy after the lists and singletons they reach (the camera list,
// the red-point tree), made after the engine and so destroyed before it, are gone. A program ends
// its scenes with Shutdown; whatever it leaves open at exit stays as it is.
Engine& Engine::Inst() {
    static Engine* const engine = new Engine;
    return *engine;
}

int Engine::AddStageHook(Stage stage, StageHook hook) {
    hooks_.push_back({nextHook_, stage, std::move(hook)});
    return nextHook_++;
}

void Engine::RemoveStageHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.hook = nullptr;
}

void Engine::RunStage(Stage s) {
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].stage == s && hooks_[i].hook) {
            auto hook = hooks_[i].hook; // the hook may add or remove hooks
            hook();
        }
}

void Engine::RegisterComponent(Component* c) {
    c->lifecycle().order = nextOrder_++;
    ++liveComponents_;
    Relist(c);
}

void Engine::UnregisterComponent(Component* c) {
    auto& life = c->lifecycle();
    if (!life.order) return;
    for (int p = 0; p < kPasses; ++p)
        if (life.listed & (1u << p)) passes_[p].Remove(life.order);
    life.listed = 0;
    life.order = 0;
    --liveComponents_;
}

void Engine::Relist(Component* c) {
    auto& life = c->lifecycle();
    if (!life.order) return;
    // Exactly the components a pass calls: active and enabled (IsActiveAndEnabled), and for the
    // hook passes started, for the start pass not yet. A walk then calls what it finds without
    // asking each component again.
    const bool on = c->IsActiveAndEnabled();
    const std::uint8_t want =
        on ? static_cast<std::uint8_t>(life.started ? life.hooks & Component::kAllHooks : kWaitsStart) : 0;
    const std::uint8_t change = want ^ life.listed;
    if (!change) return;
    for (int p = 0; p < kPasses; ++p) {
        if (!(change & (1u << p))) continue;
        if (want & (1u << p)) passes_[p].Insert(life.order, c);
        else passes_[p].Remove(life.order);
    }
    life.listed = want;
}

std::size_t Engine::ComponentCount() const { return liveComponents_; }

void Engine::ScheduleDestroy(Object* o) { destroyQueue_.emplace_back(o); }

void Engine::Pass::Insert(std::uint64_t order, Component* c) {
    const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                     [](std::uint64_t o, const Entry& e) { return o < e.order; });
    const auto index = static_cast<std::size_t>(at - entries.begin());
    entries.insert(at, {order, c});
    if (index < next) ++next;
}

void Engine::Pass::Remove(std::uint64_t order) {
    const auto at = std::lower_bound(entries.begin(), entries.end(), order,
                                     [](const Entry& e, std::uint64_t o) { return e.order < o; });
    if (at == entries.end() || at->order != order) return;
    const auto index = static_cast<std::size_t>(at - entries.begin());
    entries.erase(at);
    if (index < next) --next;
}

template <class F>
void Engine::Pass::Walk(F&& f) {
    for (next = 0; next < entries.size();) f(entries[next++].component);
    next = 0;
}

template <class F>
void Engine::ForEachComponent(std::uint8_t hook, F&& f) {
    // Components registered during the pass have not started, so they wait for the next frame.
    passes_[std::countr_zero(hook)].Walk(f);
}

void Engine::Frame(float realSeconds) {
    Time::Advance(realSeconds);
    RunStage(Stage::Input);

    // Components added by a Start start in the same walk (they have the highest order).
    passes_[kStartPass].Walk([this](Component* c) {
        if (c->lifecycle().awoken) {
            c->lifecycle().started = true;
            Relist(c);
            c->Start();
        }
    });

    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        RunStage(Stage::Physics);
        ForEachComponent(Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, Time::fixedDeltaTime);

    ForEachComponent(Component::kUpdate, [](Component* c) { c->Update(); });
    routines_.Step();
    RunStage(Stage::Tweens);
    ForEachComponent(Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    RunStage(Stage::Render);

    ProcessDestroys();
    RunStage(Stage::EndOfFrame);
    scenes_.ApplyPendingLoad();
    std::erase_if(hooks_, [](const HookEntry& h) { return !h.hook; });
}

void Engine::ProcessDestroys() {
    // Destroy hooks may destroy more objects; those go in the same frame.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* node = dynamic_cast<Node*>(o)) {
                node->NotifyDeactivated();
                node->RunDestroyHooks();
                if (Node* parent = node->Parent()) {
                    parent->DetachChild(node);
                } else if (Scene* scene = node->GetScene()) {
                    scene->DetachRoot(node);
                }
            } else if (auto* comp = dynamic_cast<Component*>(o)) {
                auto& life = comp->lifecycle();
                if (life.enabledCalled) {
                    life.enabledCalled = false;
                    comp->OnDisable();
                }
                routines_.StopOwnedBy(comp);
                if (life.awoken && !life.destroyedCalled) {
                    life.destroyedCalled = true;
                    comp->OnDestroy();
                }
                if (Node* owner = comp->node()) owner->RemoveDestroyedComponents();
            }
        }
    }
}

void Engine::Shutdown() {
    scenes_.Reset();
    ProcessDestroys();
    destroyQueue_.clear();
    routines_.StopAll();
    fixedAccumulator_ = 0;
}

} // namespace gc
