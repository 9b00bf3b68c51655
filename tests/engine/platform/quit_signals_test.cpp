// A termination request before the first frame ends the process at once and cleanly; after it,
// the request waits for the game to take it (and save).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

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

}  // namespace
}  // namespace engine::platform
