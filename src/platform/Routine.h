#pragma once
// Routines: C++20 coroutines that wait on game time, real time, the next frame or a condition.
//
//   Routine Blink(Node* n) { n->SetActive(false); co_await Wait(0.5f); n->SetActive(true); }
//   component->StartCoroutine(Blink(node));
//
// A routine starts at once and runs until its first wait. It belongs to the component that
// started it and is stopped when that component is destroyed or its node deactivated.
// A routine may co_await another Routine, which then runs to its end as part of the first.
#include "platform/Coroutine.h"
#include "platform/RoutineFrames.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace gc {

class RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        co::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        co::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames are reused (RoutineFrames).
        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    co::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Resumes after the given seconds of game (scaled) time; never while the time scale is 0.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the given seconds of real (unscaled) time.
struct WaitReal {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
//
// The awaiter keeps the condition on the heap behind a plain pointer and hands it to the
// routine when it suspends: GCC 12 may keep a bitwise copy of a co_await operand and destroy
// it as well, which freed a condition held by value twice.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition)
        : condition_(new std::function<bool()>(std::move(condition))) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()>* condition_; // owned until the routine suspends on it
};

// Identifies a started routine; the empty id 0 names none.
struct RoutineId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace gc
