#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace engine::platform {

namespace {

std::atomic<bool> startupDone{false};
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

void OnQuitSignal(int) {
    if (!startupDone.load(std::memory_order_relaxed)) _exit(0);
    requested.store(true, std::memory_order_relaxed);
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void QuitSignals::StartupDone() { startupDone.store(true, std::memory_order_relaxed); }

bool QuitSignals::Take() { return requested.exchange(false, std::memory_order_relaxed); }

}  // namespace engine::platform
