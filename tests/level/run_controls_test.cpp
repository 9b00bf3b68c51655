// The run controls: the countdown, fast forward, the activate button and Go on finger down.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using engine::Vec2;

// Fractions are dropped, not rounded: 75.9 becomes 75 whole seconds, so 1:15, and 9.99 still reads
// 0:09. Minutes have no leading zero and may reach two digits, and a negative time reads 0:00.
TEST(StopButtonCountdown, WholeSecondsAsMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{75.9f, "1:15"}, Case{9.99f, "0:09"}, Case{20.0f, "0:20"},
                   Case{0.4f, "0:00"}, Case{600.0f, "10:00"}, Case{-1.0f, "0:00"}}) {
        EXPECT_EQ(StopButton::FormatCountdown(c.seconds), c.text) << c.seconds;
    }
}

class RunControlsTest : public LevelFixture {
protected:
    // The cast leaves screen null if the level screen is not a LevelUI. The tests use it
    // unchecked, so a failed cast would crash them rather than fail an expectation.
    LevelState& BuildWithScreen(const LevelFile& f) {
        LevelState& s = Build(f, true, true);
        screen = dynamic_cast<LevelUI*>(&s.GetLevelScreen());
        return s;
    }
    Vec2 CenterOf(engine::Object& o) {
        return o.GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }
    void Tap(engine::Object& o) {
        TouchDown(CenterOf(o));
        TouchUp(CenterOf(o));
    }
    // Null until BuildWithScreen has run, so a test that calls Build directly must not use it.
    LevelUI* screen = nullptr;
};

TEST_F(RunControlsTest, TheCountdownShowsTheRunAndZeroOnceItEnded) {
    // The two colours differ, so the drop does not meet the yellow target and the run is still
    // going when Stop is tapped.
    LevelFile f = Machines::DropIntoCup("Red", {"Yellow"});
    f.yellowBallTarget = 1;
    f.maxRunSeconds = 20.0f;
    LevelState& s = BuildWithScreen(f);
    engine::ui::Label* countdown = screen->stopButton->countdownText;
    // Before Go the label shows zero, not the 20 seconds the level allows.
    EXPECT_EQ(countdown->text(), "0:00");
    EXPECT_FALSE(screen->stopButton->button()->interactable());
    Tap(screen->goButton->object());
    ASSERT_TRUE(s.IsCurrentlyRunning());
    EXPECT_EQ(countdown->text(), "0:20");
    EXPECT_TRUE(screen->stopButton->button()->interactable());
    EXPECT_FLOAT_EQ(screen->stopButton->countdownText->color().a, 1.0f);
    Frames(30);  // a second at the run's 60 frames per second
    // Any time left from 19 up to just under 20 reads 0:19, so the check does not hang on the
    // exact frame.
    EXPECT_EQ(countdown->text(), "0:19");
    // The stop button ends the run in the next frame.
    Tap(screen->stopButton->object());
    Frames(1);
    EXPECT_FALSE(s.IsCurrentlyRunning());
    EXPECT_EQ(countdown->text(), "0:00");
    EXPECT_FLOAT_EQ(countdown->color().a, 0.2f);
    EXPECT_TRUE(screen->goButton->button()->interactable());
}

TEST_F(RunControlsTest, FastForwardHeldToCompletionEndsInTheFrameItIsNoticed) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& s = BuildWithScreen(f);
    Tap(screen->goButton->object());
    engine::Object& fast = *screen->fastForwardButton;
    ASSERT_TRUE(fast.activeSelf());
    // Pressed without a release, unlike Tap, so the finger is still down when the level completes.
    input->FingerDown(0, CenterOf(fast));
    bool completedWhileFast = false;
    // The flag is overwritten on each check before completion, so it ends up holding the speed
    // seen at the last one. A fast forward that let go early would leave it false.
    ASSERT_TRUE(StepUntil([&] {
        if (!s.IsLevelComplete()) {
            completedWhileFast = runtime->time().timeScale() == app::GlobalState::FAST_TIME_SCALE;
            return false;
        }
        return true;
    }));
    EXPECT_TRUE(completedWhileFast);
    // The button sees the completion in its next frame and lets go at once.
    Frames(1);
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
    EXPECT_FALSE(Global().IsFastForwarding());
    EXPECT_FALSE(fast.activeSelf());
    // The finger lifts only after the button has gone inactive, and the extra frame lets that late
    // release be processed.
    input->FingerUp(0, CenterOf(fast));
    Frames(1);
}

TEST_F(RunControlsTest, LeavingTheLevelWhileFastForwardIsHeldLeavesNormalSpeed) {
    LevelFile f = Machines::DropIntoCup("Red", {"Yellow"});
    f.yellowBallTarget = 1;
    // An empty scene holds nothing that could restore the speed, so the reset must come from
    // leaving the level. The finger is never lifted in this test.
    runtime->scenes().Register("Elsewhere", [](engine::World&) {});
    BuildWithScreen(f);
    Tap(screen->goButton->object());
    input->FingerDown(0, CenterOf(*screen->fastForwardButton));
    Frames(2);
    ASSERT_TRUE(Global().IsFastForwarding());
    app::GlobalState::LoadScene("Elsewhere");
    Frames(2);
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
    EXPECT_FALSE(Global().IsFastForwarding());
}

TEST_F(RunControlsTest, TheActivateButtonWorksOncePerVisit) {
    // Counts the clicks that reach the level's controller. The test keeps its own shared pointer
    // so it can read the count.
    struct Controller : LevelController {
        int clicks = 0;
        void OnActivateButtonClick() override { ++clicks; }
    };
    auto controller = std::make_shared<Controller>();
    LevelFile f = Machines::Empty();
    f.maxRunSeconds = 1.0f;
    // Built without the level screen, so the test makes its own button and links it by hand before
    // the first frame.
    LevelState& s = Build(f, true, false);
    s.levelController = controller;
    engine::Object* o = runtime->world().CreateObject("Activate");
    auto* button = o->AddComponent<engine::ui::Button>();
    auto* activate = o->AddComponent<ActivateButton>();
    activate->button = button;
    Frames(1);
    EXPECT_FALSE(button->interactable());
    s.Run();
    Frames(1);
    EXPECT_TRUE(button->interactable());
    // Calls the handler directly, so no touch or hit test is involved.
    activate->ActivateButtonClicked();
    EXPECT_EQ(controller->clicks, 1);
    EXPECT_FALSE(button->interactable());
    // The one-second limit ends the first run by itself, within the two seconds allowed here. The
    // second run then shows that a new run does not enable the used button again.
    ASSERT_TRUE(StepUntil([&] { return !s.IsCurrentlyRunning(); }, 2.0f));
    s.Run();
    Frames(2);
    EXPECT_FALSE(button->interactable());
}

// With runOnMouseDown the press alone starts the run. The release that follows must not start
// another, so one run is used, and no click sound is logged.
TEST_F(RunControlsTest, GoOnFingerDownStartsOneRun) {
    LevelFile f = Machines::DropIntoCup("Red", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& s = BuildWithScreen(f);
    screen->goButton->runOnMouseDown = true;
    TouchDown(CenterOf(screen->goButton->object()));
    EXPECT_TRUE(s.IsCurrentlyRunning());
    TouchUp(CenterOf(screen->goButton->object()));
    EXPECT_EQ(s.GetRunsUsed(), 1);
    EXPECT_EQ(SoundLog::Count("uiButtonClick"), 0);
}

}  // namespace
}  // namespace level::test
