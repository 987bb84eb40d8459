#pragma once
// Runs every started routine once per frame, after the per-frame hooks.
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <memory>
#include <vector>

namespace gc {

class Component;

// The state of one started routine (and of the routines it awaits).
class RoutineTask {
public:
    enum class WaitKind : std::uint8_t { Frame, GameTime, RealTime, Until };

    // What the scheduler's walks read of every task come first (each frame's, and the one for
    // the routines of a component going off), so that passing a task reads one cache line of it.
    Routine::Handle root;
    double wakeAt = 0;
    long long suspendedFrame = 0;
    const Component* ownerKey = nullptr;
    WaitKind kind = WaitKind::Frame;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::uint32_t id = 0;
    co::coroutine_handle<> current; // the innermost suspended routine
    Ref<Component> owner;
    std::function<bool()> until;

    void Suspend(co::coroutine_handle<> h, WaitKind k, double at);
};

class RoutineScheduler {
public:
    static RoutineScheduler& Inst();

    // Starts the routine at once (it runs to its first wait). owner may be null for engine work.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(RoutineId id) const;
    // Resumes every routine whose wait is over. Called once per frame by the engine.
    void Step();
    void StopAll();
    std::size_t Count() const;

private:
    RoutineTask* Find(RoutineId id) const;
    void Finish(RoutineTask& task);
    // Moves the finished tasks out of the list into the spare ones.
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<std::unique_ptr<RoutineTask>> spare_; // reused by later starts
    std::size_t finished_ = 0; // tasks in the list that have finished since the last sweep
    std::uint32_t nextId_ = 1;
};

} // namespace gc
