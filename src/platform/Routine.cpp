/*
 * Passes control between nested coroutines and hands their waits to the task that runs them.
 * Awaiting a Routine links the child to its parent and enters it at once; when it ends, the parent
 * resumes, or the task is marked done if there is none. The task's current handle follows these
 * jumps.
 */
#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

#include <memory>
#include <utility>

namespace gc {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

co::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->current = handle_;
    return handle_;
}

co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return co::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    // The deadline is absolute: 0.5 seconds asked for at time 10 is due at 10.5.
    if (auto* t = h.promise().task) t->Suspend(h, RoutineTask::WaitKind::GameTime, Time::time() + seconds);
}

void WaitReal::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = h.promise().task)
        t->Suspend(h, RoutineTask::WaitKind::RealTime, Time::unscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = h.promise().task) t->Suspend(h, RoutineTask::WaitKind::Frame, 0);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    // Owning the condition from here frees it even when there is no task, since the awaiter has no
    // destructor to do so.
    const std::unique_ptr<std::function<bool()>> condition(std::exchange(condition_, nullptr));
    if (auto* t = h.promise().task) {
        t->Suspend(h, RoutineTask::WaitKind::Until, 0);
        if (condition) t->until = std::move(*condition);
    }
}

} // namespace gc
