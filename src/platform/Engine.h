#pragma once
// The frame loop. One frame, in order:
//   Input → fixed steps (Physics stage, then FixedUpdate hooks) → Start of new components →
//   Update hooks → routines → Tweens stage → LateUpdate hooks → Render stage →
//   deferred destruction → a requested scene load.
// Other engine modules (input, physics, tweens, rendering) plug into the stages.
#include "platform/Ref.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gc {

class Component;
class Node;

class Engine {
public:
    enum class Stage { Input, Physics, Tweens, Render, EndOfFrame, Count };
    using StageHook = std::function<void()>;

    static Engine& Inst();

    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }

    // Runs one frame that took realSeconds of real time.
    void Frame(float realSeconds);
    int AddStageHook(Stage stage, StageHook hook);
    void RemoveStageHook(int id);

    // Destroys every scene object and stops every routine (end of a run, or a test's clean slate).
    void Shutdown();
    // The most fixed steps one frame may run (a long stall is not caught up in full).
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Bookkeeping used by Node and Component.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // Puts the component into (or takes it out of) the passes it takes part in now, while it is
    // enabled on an active node and not being destroyed: those of its hooks once it has started,
    // the start of new components before. Called when it is enabled or disabled, destroyed, when
    // its node's activity changes and once it has started.
    void Relist(Component* c);
    void ScheduleDestroy(Object* o);
    std::size_t ComponentCount() const;

private:
    Engine() = default;
    void RunStage(Stage s);
    void ProcessDestroys();
    // The components of one pass in the order they were registered, with a walk's place in it.
    struct Pass {
        struct Entry {
            std::uint64_t order;
            Component* component;
        };
        std::vector<Entry> entries;
        std::size_t next = 0; // the next entry a walk visits; kept in place as entries come and go
        void Insert(std::uint64_t order, Component* c);
        void Remove(std::uint64_t order);
        // Calls f on each entry in order; entries added behind the walk wait for the next one,
        // those added ahead of it are visited.
        template <class F>
        void Walk(F&& f);
    };
    template <class F>
    void ForEachComponent(std::uint8_t hook, F&& f);

    RoutineScheduler routines_; // the components' routines (Component::StartCoroutine)
    SceneManager scenes_;
    // One list per hook (Component::Hooks bits 0..2) and one of components waiting for their
    // Start: a pass visits only the components enabled on active nodes that take part in it,
    // not the thousands that sleep in pools and closed panels.
    static constexpr int kStartPass = 3, kPasses = 4;
    static constexpr std::uint8_t kWaitsStart = 1 << kStartPass;
    Pass passes_[kPasses];
    std::uint64_t nextOrder_ = 1; // registration order; 0 marks a component not registered
    std::size_t liveComponents_ = 0;
    std::vector<Ref<Object>> destroyQueue_;
    struct HookEntry {
        int id;
        Stage stage;
        StageHook hook;
    };
    std::vector<HookEntry> hooks_;
    int nextHook_ = 1;
    double fixedAccumulator_ = 0;
};

} // namespace gc
