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
    ~Engine();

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
    void ScheduleDestroy(Object* o);
    std::size_t ComponentCount() const;

private:
    Engine() = default;
    void RunStage(Stage s);
    void ProcessDestroys();
    template <class F>
    void ForEachComponent(std::uint8_t hook, F&& f);
    // Closes the gaps removed components left in the list.
    void CompactComponents();

    RoutineScheduler routines_; // destroyed after the scenes, whose components stop their routines
    SceneManager scenes_;
    std::vector<Component*> components_;
    // Beside each listed component: the passes it takes part in (its Hooks) and whether it still
    // waits for its Start. The passes read these bytes in a row instead of visiting every
    // component, most of which have nothing to do in a pass.
    std::vector<std::uint8_t> passes_;
    static constexpr std::uint8_t kWaitsStart = 8;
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
