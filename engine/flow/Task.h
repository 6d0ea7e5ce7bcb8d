#pragma once
// A timed sequence: a C++20 coroutine run by its behaviour.
//
//   Task Hand::IPunch(Vector3 target) {
//       Tween::Move(transform(), target, 0.1f);
//       co_await WaitSeconds(0.3f);     // scaled time, measured from this line
//       Tween::Move(transform(), startPos, 0.15f);
//   }
//   ... StartCoroutine(IPunch(p));
//
// StartCoroutine runs the body at once up to its first wait. A sequence never resumes in the frame
// in which it waited; it resumes in the sequences phase of the frame that reaches its time.
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/Compat.h"
#include "engine/flow/TaskFrames.h"

namespace roomie {

class Task {
public:
    struct promise_type {
        double wakeTime = 0;           // scaled seconds
        long long earliestFrame = 0;   // never resume before this frame
        std::exception_ptr error;

        Task get_return_object() { return Task(compat::coroutine_handle<promise_type>::from_promise(*this)); }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(std::size_t bytes) { return TaskFrames::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) { TaskFrames::Release(frame, bytes); }
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits this many seconds of scaled game time (at least until the next frame).
struct WaitSeconds {
    // WaitSeconds(t) without aggregate parenthesised init, which the browser build's clang lacks.
    constexpr WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace roomie
