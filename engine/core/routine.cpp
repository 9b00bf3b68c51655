/*
 * Each wait stores a test in the coroutine's promise, with its frame or deadline fixed at the
 * co_await; later Routine::Step calls poll that test and clear it before resuming.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    // Step sets the promise's time before it resumes the coroutine, so the pointer is set here.
    long frame = h.promise().time->frameCount();
    h.promise().ready = [frame](const Time& t) { return t.frameCount() > frame; };
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    double due = h.promise().time->time() + seconds;
    h.promise().ready = [due](const Time& t) { return t.time() >= due - TIME_EPSILON; };
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    double due = h.promise().time->unscaledTime() + seconds;
    h.promise().ready = [due](const Time& t) { return t.unscaledTime() >= due - TIME_EPSILON; };
}

}  // namespace engine
