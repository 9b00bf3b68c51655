// A termination request before the first frame ends the process at once and cleanly; after it,
// the request ends the frame's rest and waits for the game to take it (and save).
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "engine/platform/quit_signals.h"

namespace engine::platform {
namespace {

TEST(QuitSignalsDeathTest, BeforeTheFirstFrameARequestEndsTheProcessAtOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                QuitSignals::Install();
                std::raise(signal);
                std::exit(3);  // not reached
            },
            ::testing::ExitedWithCode(0), "")
            << signal;
    }
}

TEST(QuitSignalsDeathTest, AfterTheFirstFrameTheGameTakesTheRequestOnce) {
    EXPECT_EXIT(
        {
            QuitSignals::Install();
            QuitSignals::StartupDone();
            if (QuitSignals::Take()) std::exit(4);  // nothing asked yet
            std::raise(SIGTERM);
            const bool first = QuitSignals::Take();
            const bool second = QuitSignals::Take();
            std::exit(first && !second ? 7 : 5);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST(QuitSignalsDeathTest, ARequestCutsAFramesRestShort) {
    EXPECT_EXIT(
        {
            alarm(10);  // a rest that ignores the request ends here, killed by the alarm
            QuitSignals::Install();
            QuitSignals::StartupDone();
            // Handled on another thread (this one blocks it) while this one rests for an hour,
            // as when the signal lands on one of the game's workers.
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            pthread_sigmask(SIG_BLOCK, &term, nullptr);
            std::thread sender([term] {
                pthread_sigmask(SIG_UNBLOCK, &term, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                kill(getpid(), SIGTERM);
            });
            QuitSignals::RestUntil(std::chrono::steady_clock::now() + std::chrono::hours(1));
            sender.join();
            std::exit(QuitSignals::Take() ? 7 : 5);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace engine::platform
