// The boards' timed steps: run when due on the game's clock, in the order they fall due, and a
// step scheduled by a step counts from the moment its parent was due.
#include <gtest/gtest.h>

#include <string>

#include "daily/boards/delayed_steps.h"

namespace daily {
namespace {

TEST(DelayedStepsTest, StepsRunWhenDueInOrderAndChainFromTheirParent) {
    const struct {
        const char* name;
        std::vector<float> advances;
        std::string expected;  // the steps run, in order, with '|' between advances
    } cases[] = {
        {"nothing due yet", {0.49f}, ""},
        {"one advance runs all, in due order", {5}, "bac"},
        {"frame by frame", {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, "|b|a||||c"},
        {"paused frames count nothing", {0, 0, 0}, "||"},
        {"the chained step counts from its parent", {0.75f, 1.24f, 0.02f}, "ba||c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DelayedSteps steps;
        std::string ran;
        steps.Schedule(0.75f, [&] {
            ran += 'a';
            steps.Schedule(1.25f, [&] { ran += 'c'; });  // due at 2.0
        });
        steps.Schedule(0.5f, [&] { ran += 'b'; });
        std::string log;
        for (std::size_t i = 0; i < c.advances.size(); ++i) {
            if (i > 0) log += '|';
            ran.clear();
            steps.Advance(c.advances[i]);
            log += ran;
        }
        EXPECT_EQ(log, c.expected);
    }
}

TEST(DelayedStepsTest, NegativeTimesAndDelaysCountAsZero) {
    DelayedSteps steps;
    int runs = 0;
    steps.Schedule(-1, [&] { ++runs; });
    steps.Schedule(0.1f, [&] { ++runs; });
    steps.Advance(-5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(steps.Pending());
    steps.Advance(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(steps.Pending());
}

}  // namespace
}  // namespace daily
