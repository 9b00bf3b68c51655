#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Time;

// A routine is a function that waits: for the next frame, for some seconds of game time, or
// until a condition holds, and goes on afterwards on the main loop. Written as a C++ coroutine:
//
//     Routine Blink(Label* label) {
//         for (int i = 0; i < 3; ++i) {
//             label->SetVisible(false);
//             co_await WaitSeconds{0.2f};
//             label->SetVisible(true);
//             co_await WaitSeconds{0.2f};
//         }
//     }
//
// and started with Component::StartRoutine. The routine owns its coroutine frame.
class Routine {
public:
    struct promise_type {
        // When set, the routine resumes once this answers true; otherwise on the next frame.
        std::function<bool(const Time&)> ready;
        const Time* time = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }

    // Resumes the routine if its wait is over. Returns false once it has finished.
    bool Step(const Time& time) {
        if (done()) return false;
        // The routine may start others while it runs, moving this Routine in its owner's
        // list; only the local handle is used after resuming.
        auto h = handle_;
        auto& p = h.promise();
        p.time = &time;
        if (p.ready && !p.ready(time)) return true;
        p.ready = nullptr;
        h.resume();
        return !h.done();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }

    std::coroutine_handle<promise_type> handle_;
};

// Base of the awaitables: records in the promise when the routine may go on.
struct RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resume on the next frame.
struct NextFrame : RoutineWait {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume after this many seconds of scaled game time.
struct WaitSeconds : RoutineWait {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume after this many seconds of real time (runs while paused).
struct WaitRealSeconds : RoutineWait {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume on the first frame in which the condition holds.
struct WaitUntil : RoutineWait {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        auto c = condition;
        h.promise().ready = [c](const Time&) { return c(); };
    }
};

}  // namespace engine
