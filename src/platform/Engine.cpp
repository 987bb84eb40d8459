#include "platform/Engine.h"

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Time.h"

#include <algorithm>

namespace gc {

Engine& Engine::Inst() {
    static Engine engine;
    return engine;
}

Engine::~Engine() { Shutdown(); }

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
    c->lifecycle().engineIndex = components_.size();
    components_.push_back(c);
    passes_.push_back(static_cast<std::uint8_t>((c->lifecycle().hooks & Component::kAllHooks) | kWaitsStart));
    ++liveComponents_;
}

void Engine::UnregisterComponent(Component* c) {
    const std::size_t i = c->lifecycle().engineIndex;
    if (i < components_.size() && components_[i] == c) {
        components_[i] = nullptr;
        passes_[i] = 0;
        --liveComponents_;
    }
}

std::size_t Engine::ComponentCount() const { return liveComponents_; }

void Engine::ScheduleDestroy(Object* o) { destroyQueue_.emplace_back(o); }

template <class F>
void Engine::ForEachComponent(std::uint8_t hook, F&& f) {
    // New components are appended and wait for the next frame; removed ones leave a null.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!(passes_[i] & hook)) continue;
        Component* c = components_[i];
        if (c && c->lifecycle().started && c->IsActiveAndEnabled()) f(c);
    }
}

void Engine::CompactComponents() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i]) continue;
        components_[kept] = components_[i];
        passes_[kept] = passes_[i];
        components_[kept]->lifecycle().engineIndex = kept;
        ++kept;
    }
    components_.resize(kept);
    passes_.resize(kept);
}

void Engine::Frame(float realSeconds) {
    Time::Advance(realSeconds);
    RunStage(Stage::Input);

    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!(passes_[i] & kWaitsStart)) continue;
        Component* c = components_[i];
        if (c && !c->lifecycle().started && c->lifecycle().awoken && c->IsActiveAndEnabled()) {
            c->lifecycle().started = true;
            passes_[i] &= static_cast<std::uint8_t>(~kWaitsStart);
            c->Start();
        }
    }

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
    // Removed components left nulls; close the gaps (only when there are any).
    if (components_.size() != liveComponents_) CompactComponents();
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
    CompactComponents();
    fixedAccumulator_ = 0;
}

} // namespace gc
