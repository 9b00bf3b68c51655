// Touch phases and keys from raw events, one phase per frame.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine::input {
namespace {

// Drives an Input system inside a real Runtime: the tests queue raw finger and key events, step
// one frame so that Input turns them into phases, then read the result. That is why a Frame()
// stands between sending events and checking them. input refers to the system handed over to
// runtime, so runtime has to be declared before it and stay alive as long as it is used.
class InputTest : public ::testing::Test {
  protected:
    void Frame() { runtime.StepFrames(1); }
    // A missing touch is reported with EXPECT_NE because gtest's ASSERT macros can't be used in a
    // function that returns a value. The Canceled result only avoids a null dereference: a caller
    // that expects Canceled still fails through the EXPECT_NE.
    TouchPhase PhaseOf(int finger) const {
        const Touch* t = input.FindTouch(finger);
        EXPECT_NE(t, nullptr) << "finger " << finger;
        return t ? t->phase : TouchPhase::Canceled;
    }

    Runtime runtime{Runtime::Options{true, 1, -1}};
    Input& input = runtime.AddSystem(std::make_unique<Input>());
};

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    input.FingerDown(0, {100, 200});
    Frame();
    // A wrong count ends the test here, before GetTouch(0) is dereferenced.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0)->deltaPosition, (Vec2{0, 0}));

    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);

    input.FingerMove(0, {110, 190});
    input.FingerMove(0, {130, 180});  // moves within a frame merge
    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{130, 180}));
    // The delta runs from the previous frame, not the previous event: 130 - 100 = 30 and 180 - 200
    // = -20.
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, (Vec2{30, -20}));
    EXPECT_EQ(input.FindTouch(0)->startPosition, (Vec2{100, 200}));
    // The Began frame counts as time zero, so the third frame is 2/60 s into the touch.
    EXPECT_NEAR(input.FindTouch(0)->duration, 2.0f / 60.0f, 1e-4f);

    // A move and a lift in one frame give a single Ended, whose delta covers both: 150 - 130 = 20.
    input.FingerMove(0, {140, 180});
    input.FingerUp(0, {150, 180});
    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{150, 180}));
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, (Vec2{20, 0}));

    // Ended can be read for one frame. Then the touch is gone, while the mouse position stays
    // where the finger last was.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), (Vec2{150, 180}));
}

// Four queued events need four frames, because a finger goes through one phase per frame. The
// second Down has to wait until the first tap's Ended has been shown.
TEST_F(InputTest, TapBetweenTwoFramesStillBeginsThenEnds) {
    input.FingerDown(0, {5, 5});
    input.FingerUp(0, {5, 5});
    input.FingerDown(0, {9, 9});  // a second tap queued behind the first
    input.FingerUp(0, {9, 9});
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(PhaseOf(0), phase) << TouchPhaseName(phase);
    }
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{9, 9}));
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pendingEvents(), 0u);
}

TEST_F(InputTest, SeveralFingersAtOnceAndCancellation) {
    input.FingerDown(1, {10, 10});
    input.FingerDown(2, {20, 20});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0)->fingerId, 1);
    EXPECT_EQ(input.GetTouch(1)->fingerId, 2);
    EXPECT_EQ(input.GetTouch(2), nullptr);

    // The limit of one phase per frame holds per finger, so the cancel of 1 doesn't delay the move
    // of 2.
    input.FingerMove(2, {25, 20});
    input.FingerCancel(1);
    Frame();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(2), TouchPhase::Moved);

    input.FingerDown(3, {30, 30});
    input.CancelAll();  // finger 3 only began: it gets its Began first, the cancel next frame
    Frame();
    EXPECT_EQ(input.FindTouch(1), nullptr);
    EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Move, Up and Cancel mean something only after a Down. They must also leave the queue, so
// pendingEvents is checked as well as the touch count.
TEST_F(InputTest, StrayEventsForFingersThatAreNotDownAreIgnored) {
    input.FingerMove(4, {1, 1});
    input.FingerUp(4, {1, 1});
    input.FingerCancel(5);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pendingEvents(), 0u);
}

// Space's release is held back to the second frame so that its press can be seen, yet A, queued
// after it, still goes down in the first.
TEST_F(InputTest, KeysArePressedHeldAndReleasedOnePhasePerFrame) {
    input.KeyDown(Key::Space);
    input.KeyUp(Key::Space);  // pressed and released between frames
    input.KeyDown(Key::A);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    input.KeyDown(Key::A);  // auto-repeat while held
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

TEST_F(InputTest, EscapeAndThePhoneBackKeyBothMeanBack) {
    for (Key key : {Key::Escape, Key::Back}) {
        SCOPED_TRACE(KeyName(key));
        input.KeyDown(key);
        Frame();
        EXPECT_TRUE(input.backPressed());
        Frame();  // held: pressed only in its first frame
        EXPECT_FALSE(input.backPressed());
        input.KeyUp(key);
        Frame();
        EXPECT_FALSE(input.backPressed());
    }
    input.KeyDown(Key::Return);
    Frame();
    EXPECT_FALSE(input.backPressed());
}

TEST(KeyTest, NamesRoundTripAndAreCaseInsensitive) {
    // Value 0 is left out of the round trip. A name that isn't found gives an empty optional,
    // which never equals a key, so it fails here too.
    for (std::size_t i = 1; i < KEY_COUNT; ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("back"), Key::Back);
    EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
    EXPECT_EQ(KeyFromName("enter"), Key::Return);
    EXPECT_EQ(KeyFromName("q"), Key::Q);
    EXPECT_EQ(KeyFromName("7"), Key::Num7);
    EXPECT_FALSE(KeyFromName("Hyper").has_value());
    EXPECT_TRUE(IsBackKey(Key::Escape));
    EXPECT_FALSE(IsBackKey(Key::Backspace));
}

}  // namespace
}  // namespace engine::input
