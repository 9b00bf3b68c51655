#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "presentation/flip_book_clock.h"
#include "tests/presentation/presentation_fixture.h"
#include "themes/load_animated_sprite_from_current_theme.h"

namespace presentation::test {
namespace {

struct FrameCase {
    const char* what;
    int frames;
    float fps, rest, phase;
    float seconds;
    int expected;
};

// A jewel's glint (4 frames at 12 per second, then 1.4 s of rest: a round of 1.7333 s) and a
// coin's spin (6 frames at 10 per second, no rest).
TEST(FlipBookClockFrames, FramesRunThenRestOnTheFirst) {
    const FrameCase cases[] = {
        {"glint starts on the first frame", 4, 12, 1.4f, 0, 0.0f, 0},
        {"glint second frame", 4, 12, 1.4f, 0, 0.09f, 1},
        {"glint last frame", 4, 12, 1.4f, 0, 0.30f, 3},
        {"glint rests after its last frame", 4, 12, 1.4f, 0, 0.34f, 0},
        {"glint still resting", 4, 12, 1.4f, 0, 1.70f, 0},
        {"glint again next round", 4, 12, 1.4f, 0, 1.7333f + 0.1f, 1},
        {"phase moves the start", 4, 12, 1.4f, 0.25f, 0.0f, 3},
        {"phase past a round wraps", 4, 12, 1.4f, 1.7333f + 0.09f, 0.0f, 1},
        {"spin sixth frame", 6, 10, 0, 0, 0.55f, 5},
        {"spin wraps to the first", 6, 10, 0, 0, 0.61f, 0},
        {"spin long after", 6, 10, 0, 0, 100.45f, 2},
        {"one frame never turns", 1, 10, 0, 0, 0.55f, 0},
        {"no speed holds the first", 6, 0, 0, 0, 0.55f, 0},
    };
    for (const FrameCase& c : cases) {
        FlipBookClock clock;
        clock.frameCount = c.frames;
        clock.framesPerSecond = c.fps;
        clock.restSeconds = c.rest;
        clock.phaseSeconds = c.phase;
        EXPECT_EQ(clock.FrameAt(c.seconds), c.expected) << c.what;
    }
}

using FlipBookClockTest = PresentationTest;

TEST_F(FlipBookClockTest, TurnsItsFlipBooksPagesWithTheGameClock) {
    engine::Object* coin = world().CreateObject("Coin");
    auto* book = coin->AddComponent<themes::LoadAnimatedSpriteFromCurrentTheme>();
    for (int i = 1; i <= 6; ++i) book->sprites.push_back("ExtraRun." + std::to_string(i));
    auto* clock = coin->AddComponent<FlipBookClock>();
    clock->flipBook = book;
    clock->frameCount = 6;
    clock->framesPerSecond = 10;
    Run(0.25f);  // 15 frames of 1/60 s: the third page
    EXPECT_EQ(book->currentSpriteIndex, 2);
    // A paused game holds the page.
    runtime.time().SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(book->currentSpriteIndex, 2);
    runtime.time().SetTimeScale(1.0f);
    Run(0.5f);
    EXPECT_EQ(book->currentSpriteIndex, 1);  // 0.75 s: past a whole turn, the second page
}

}  // namespace
}  // namespace presentation::test
