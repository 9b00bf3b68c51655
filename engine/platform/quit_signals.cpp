/*
 * Turns SIGTERM and SIGINT into a flag that Take collects. Before StartupDone the handler ends the
 * process; afterwards it sets the flag and writes a byte into a pipe, which wakes a RestUntil
 * waiting in ppoll. Take empties the pipe before it clears the flag. Install comes first, as it
 * makes the pipe and sets the handlers.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace engine::platform {

namespace {

std::atomic<bool> startupDone{false};
std::atomic<bool> requested{false};
// Written by the handler, so a frame's rest ends as the request arrives.
int wakeRead = -1;
int wakeWrite = -1;
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

void OnQuitSignal(int) {
    if (!startupDone.load(std::memory_order_relaxed)) _exit(0);
    requested.store(true, std::memory_order_relaxed);
    if (wakeWrite >= 0) {
        // The signal may land between a failed call and its look at errno, so the value is put
        // back after write.
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
        errno = saved;
    }
}

}  // namespace

void QuitSignals::Install() {
    int ends[2];
    // Non-blocking ends keep the handler from stalling on a full pipe and let Take's read loop
    // stop at an empty one.
    if (wakeRead < 0 && ::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void QuitSignals::StartupDone() { startupDone.store(true, std::memory_order_relaxed); }

bool QuitSignals::Take() {
    char bytes[16];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
    return requested.exchange(false, std::memory_order_relaxed);
}

void QuitSignals::RestUntil(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    for (;;) {
        const auto left = until - steady_clock::now();
        // A signal arriving after this check is not missed: its byte makes the pipe readable, so
        // ppoll returns at once.
        if (left <= steady_clock::duration::zero() || requested.load(std::memory_order_relaxed)) return;
        if (wakeRead < 0) {
            std::this_thread::sleep_until(until);
            return;
        }
        const auto ns = duration_cast<nanoseconds>(left).count();
        timespec wait{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd wake{wakeRead, POLLIN, 0};
        ::ppoll(&wake, 1, &wait, nullptr);  // a signal or the pipe cuts it short; the loop looks again
    }
}

}  // namespace engine::platform
