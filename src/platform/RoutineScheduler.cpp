#include "platform/RoutineScheduler.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Time.h"

#include <algorithm>

namespace gc {
namespace {
// Float steps of game time add up with small errors; a wait counts as over within this margin.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void RoutineTask::Suspend(co::coroutine_handle<> h, WaitKind k, double at) {
    current = h;
    kind = k;
    wakeAt = at;
    until = nullptr;
    suspendedFrame = Time::frameCount();
}

RoutineScheduler& RoutineScheduler::Inst() { return Engine::Inst().Routines(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    std::unique_ptr<RoutineTask> task;
    if (spare_.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
        *task = RoutineTask{};
    }
    task->id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    task->root = routine.Release();
    task->current = task->root;
    task->ownerKey = owner;
    task->owner = owner;
    if (owner) ++owner->lifecycle().routines;
    task->suspendedFrame = Time::frameCount();
    task->root.promise().task = task.get();
    RoutineTask* t = task.get();
    tasks_.push_back(std::move(task));
    const RoutineId id{t->id};
    t->running = true;
    t->root.resume();
    t->running = false;
    if (t->done || t->stopped) Finish(*t);
    return id;
}

RoutineTask* RoutineScheduler::Find(RoutineId id) const {
    for (auto& t : tasks_)
        if (t->id == id.value && t->root) return t.get();
    return nullptr;
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.running) {
        task.stopped = true; // destroyed once its current step returns
        return;
    }
    if (task.root) {
        if (Component* owner = task.owner.Get()) --owner->lifecycle().routines;
        auto root = task.root;
        task.root = {};
        ++finished_;
        task.current = {};
        task.until = nullptr;
        root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (auto* t = Find(id)) Finish(*t);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    // Every component that goes off asks; most own no routine, and need no walk of the list.
    if (owner && owner->lifecycle().routines == 0) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->root && tasks_[i]->ownerKey == owner) Finish(*tasks_[i]);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    auto* t = Find(id);
    return t && !t->done && !t->stopped;
}

void RoutineScheduler::Step() {
    const long long frame = Time::frameCount();
    // Routines started during this step are appended and wait for a later frame.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->root || t->done || t->stopped || frame <= t->suspendedFrame) continue;
        // The time waits not yet over are passed first: most routines sleep in one, and they are
        // passed without reading their owner's handle.
        using WK = RoutineTask::WaitKind;
        if (t->kind == WK::GameTime && !(Time::time() + kTimeEpsilon >= t->wakeAt)) continue;
        if (t->kind == WK::RealTime && !(Time::unscaledTime() + kTimeEpsilon >= t->wakeAt)) continue;
        // A component's destruction stops its routines; this keeps a routine whose owner went
        // anyway from running on.
        if (t->ownerKey && !t->owner) {
            Finish(*t);
            continue;
        }
        bool ready = true;
        if (t->kind == WK::Until) {
            // Marked running so that a condition stopping its own routine does not free itself mid-call.
            t->running = true;
            ready = !t->until || t->until();
            t->running = false;
        }
        if (t->stopped) {
            Finish(*t);
            continue;
        }
        if (!ready || !t->root) continue;
        t->running = true;
        t->current.resume();
        t->running = false;
        if (t->done || t->stopped) Finish(*t);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Finished tasks wait in the spare list for the next start; most frames finish none.
    if (finished_ == 0) return;
    finished_ = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (!tasks_[i]->root) spare_.push_back(std::move(tasks_[i]));
        else if (kept != i) tasks_[kept++] = std::move(tasks_[i]);
        else ++kept;
    }
    tasks_.resize(kept);
}

void RoutineScheduler::StopAll() {
    for (auto& t : tasks_) Finish(*t);
    Sweep();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](const auto& t) { return t->root && !t->done; }));
}

} // namespace gc
