// Pinball in its scene: serving, the flippers' snap and their input in the same frame, the
// plunger's strike, the touch areas, the card match and the end after the third marble.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "minigames/hub/rolling_sound.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/pinball.h"
#include "minigames/pinball/pinball_card.h"
#include "minigames/pinball/pinball_grabber.h"
#include "minigames/pinball/pinball_paddle.h"
#include "minigames/pinball/pinball_scene.h"
#include "minigames/pinball/pinball_tuning.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using engine::Vec2;
using engine::input::Key;
using pinball::MiniGame008Controller;
using pinball::PinballPaddle;
namespace t = pinball::tuning;

// Tests get the scene by building it straight into the world of a fresh runtime, then look up
// flippers by name and marbles by tag on each call. The marbles have to be looked up again because
// they are served and destroyed while a test runs.
class PinballScene : public MinigameFixture {
protected:
    // Two frames run before the controller is read from the level state. By then the first marble
    // has been served, so tests can use the counts and `Marbles()` straight away.
    MiniGame008Controller& Build() {
        pinball::BuildPinballScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        auto* c = dynamic_cast<MiniGame008Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Null when the object or its paddle component cannot be found.
    PinballPaddle* Flipper(bool left) {
        engine::Object* o = runtime->world().FindByName(left ? "LeftFlipper" : "RightFlipper");
        return o ? o->GetComponent<PinballPaddle>() : nullptr;
    }
    // A destroyed object can still turn up under its tag, so it is filtered out here and the size
    // counts live marbles only.
    std::vector<pinball::Pinball*> Marbles() {
        std::vector<pinball::Pinball*> out;
        for (engine::Object* o : runtime->world().FindObjectsWithTag("Ball")) {
            if (auto* p = o->GetComponent<pinball::Pinball>(); p && !o->isDestroyed()) out.push_back(p);
        }
        return out;
    }
    // One physics step per frame, so "the next step" is "the next frame".
    void OneStepFrames() { runtime->time().SetTargetFrameRate(50); app::GlobalState::LockFrameRate(50); }
};

TEST_F(PinballScene, ServesTheFirstOfThreeMarblesInTheLaneAtTheHighFrameRate) {
    MiniGame008Controller& c = Build();
    // Remaining means still to be served: of three marbles one is in play, which leaves 2.
    EXPECT_EQ(c.GetBallsRemaining(), 2);
    EXPECT_EQ(c.GetBallsInPlay(), 1);
    ASSERT_EQ(Marbles().size(), 1u);
    Vec2 p = Marbles()[0]->transform().position().xy();
    EXPECT_NEAR(p.x, 1.36f, 0.05f);
    EXPECT_EQ(runtime->time().targetFrameRate(), 60);
}

TEST_F(PinballScene, AFlipperMovesInTheStepOfTheFrameItsKeyWentDownAndIsUpInTwo) {
    Build();
    // This has to follow `Build()`, because the scene sets its own target of 60 and would override
    // the 50 needed for one step per frame.
    OneStepFrames();
    Frames(2);
    PinballPaddle* left = Flipper(true);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetZRotation(), 0.0f);
    Key(Key::Left, true);
    Frames(1);
    EXPECT_EQ(left->GetZRotation(), t::FLIPPER_STEP_DEGREES);  // the same frame's step
    Frames(1);
    EXPECT_EQ(left->GetZRotation(), t::FLIPPER_SWING_DEGREES);
    // `GetZRotation()` is measured from the rest position, while the transform's rotation includes
    // the rest angle, so the two are added here.
    EXPECT_NEAR(left->transform().rotation(), t::FLIPPER_REST_DEGREES + t::FLIPPER_SWING_DEGREES, 0.5f);
    EXPECT_EQ(Flipper(false)->GetZRotation(), 0.0f);
    Key(Key::Left, false);
    Frames(2);
    EXPECT_EQ(left->GetZRotation(), 0.0f);
}

TEST_F(PinballScene, TouchesWorkTheFlipperOfTheirSideOnTheLowerHalfOnly) {
    struct Case {
        Vec2 world;
        bool left, right;
        const char* what;
    };
    // The last point is low and on the right, where the right flipper would otherwise answer, yet
    // it belongs to the plunger.
    const Case cases[] = {
        {{-0.9f, -2.2f}, true, false, "lower left"},
        {{0.4f, -2.2f}, false, true, "lower right"},
        {{-0.9f, 2.0f}, false, false, "upper left: no flipper"},
        {{1.4f, -1.2f}, false, false, "the plunger's area never moves the right flipper"},
    };
    for (const Case& k : cases) {
        // Each case gets a new runtime, so no held finger, raised flipper or moved marble carries
        // over. The framework's own set-up serves only until the first pass.
        TearDown();
        SetUp();
        MiniGame008Controller& c = Build();
        OneStepFrames();
        input->FingerDown(0, Screen(k.world));
        Frames(1);
        EXPECT_EQ(c.IsLeftPaddleDown(), k.left) << k.what;
        EXPECT_EQ(c.IsRightPaddleDown(), k.right) << k.what;
        EXPECT_EQ(Flipper(true)->GetZRotation() > 0.0f, k.left) << k.what;
        input->FingerUp(0, Screen(k.world));
        Frames(1);
        EXPECT_FALSE(c.IsLeftPaddleDown() || c.IsRightPaddleDown()) << k.what;
    }
}

// The second finger finds the flipper already up and adds no push sound. Lifting finger 1 lowers
// the flipper even though finger 2 is still down.
TEST_F(PinballScene, TwoFingersOnTheLeftPushOnceAndTheFirstLiftedLowersIt) {
    MiniGame008Controller& c = Build();
    level::SoundLog::Clear();
    input->FingerDown(1, Screen({-0.9f, -2.2f}));
    input->FingerDown(2, Screen({-0.6f, -2.4f}));
    Frames(1);
    EXPECT_TRUE(c.IsLeftPaddleDown());
    EXPECT_EQ(level::SoundLog::Count("pinballPaddlePush"), 1);
    input->FingerUp(1, Screen({-0.9f, -2.2f}));
    Frames(1);
    EXPECT_FALSE(c.IsLeftPaddleDown());
    EXPECT_EQ(level::SoundLog::Count("pinballPaddleRelease"), 1);
}

TEST_F(PinballScene, AFullPullSendsTheMarbleUpTheLaneAndAShortOneBarely) {
    struct Case {
        float pull;  // share of the full pull
        float minHeight, maxHeight;
    };
    // A full pull must lift the marble to at least 2.0, while a tenth of it must leave the marble
    // at or below 0.2.
    const Case cases[] = {{1.0f, 2.0f, 10.0f}, {0.1f, -1.0f, 0.2f}};
    for (const Case& k : cases) {
        TearDown();
        SetUp();
        Build();
        Frames(60);  // the marble settles on the plunger
        engine::Object* plunger = runtime->world().FindByName("Plunger");
        auto* grabber = plunger->GetComponent<pinball::PinballGrabber>();
        Vec2 from{1.4f, -1.1f};
        input->FingerDown(0, Screen(from));
        Frames(1);
        ASSERT_TRUE(grabber->IsDragging());
        // Pulling back means moving down, so the pull is subtracted from the world y before the
        // conversion to screen pixels.
        input->FingerMove(0, Screen({from.x, from.y - t::PLUNGER_PULL * k.pull}));
        Frames(10);
        EXPECT_NEAR(grabber->Pull(), t::PLUNGER_PULL * k.pull, 0.01f);
        // Cleared after the drag, so that only sounds made from the release on are counted.
        level::SoundLog::Clear();
        input->FingerUp(0, Screen({from.x, from.y - t::PLUNGER_PULL * k.pull}));
        Frames(1);
        // The 0.2 only tells the two table rows apart: 1.0 expects the shooting sound, 0.1 the
        // grabbing one.
        EXPECT_EQ(level::SoundLog::Count(k.pull > 0.2f ? "pinballShooterShoot" : "pinballShooterGrab"), 1);
        // The height is sampled every frame because the marble may have fallen back by the end. If
        // no marble is found, the start value of -10 stays and fails both minimum heights.
        float highest = -10.0f;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            for (auto* m : Marbles()) highest = std::max(highest, m->transform().position().y);
        }
        EXPECT_GE(highest, k.minHeight) << k.pull;
        EXPECT_LE(highest, k.maxHeight) << k.pull;
    }
}

TEST_F(PinballScene, ThreeEqualCardsCountAnExtraMarbleAtOnceAndServeIt) {
    MiniGame008Controller& c = Build();
    std::vector<pinball::PinballCard*> cards;
    for (engine::Object* o : runtime->world().roots()) {
        for (auto* card : o->GetComponentsInChildren<pinball::PinballCard>()) cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), 3u);
    for (auto* card : cards) {
        card->SetValue(1);
        card->UpdateImage();
    }
    // Setting the values does not start a match by itself; this call makes the controller compare
    // the cards. The extra marble is counted in play at once, but its object is only checked for
    // after the match has ended, when the cards are back at 0.
    c.CardFlipped(0);
    EXPECT_TRUE(c.IsCardMatchInProgress());
    EXPECT_EQ(c.GetBallsInPlay(), 2);
    ASSERT_TRUE(StepUntil([&] { return !c.IsCardMatchInProgress(); }, 3.0f));
    EXPECT_EQ(Marbles().size(), 2u);
    for (auto* card : cards) EXPECT_EQ(card->GetValue(), 0);
}

TEST_F(PinballScene, TheThirdDrainedMarbleEndsTheGame) {
    MiniGame008Controller& c = Build();
    for (int served = 0; served < 3; ++served) {
        auto marbles = Marbles();
        ASSERT_EQ(marbles.size(), 1u) << served;
        // Straight down the drain between the flippers.
        marbles[0]->body->SetPosition({-0.12f, -2.3f});
        marbles[0]->body->SetVelocity({0.0f, -2.0f});
        // Remaining drops when the next marble is served: below 2 on the first pass, below 1 on
        // the second. On the third it would have to fall below 0, so there the completed level
        // ends the wait.
        ASSERT_TRUE(StepUntil([&] { return c.GetBallsRemaining() < 2 - served || State().IsLevelComplete(); }, 5.0f))
            << served;
        // Gives the drained marble time to go and the next to appear, since the next pass requires
        // exactly one.
        Frames(2);
    }
    EXPECT_TRUE(State().IsLevelComplete());
    EXPECT_EQ(c.GetBallsInPlay(), 0);
    EXPECT_EQ(runtime->time().targetFrameRate(), 30);
}

TEST_F(PinballScene, TheRollingNoiseFollowsTheMarbleAndFallsSilentWhilePaused) {
    Build();
    Frames(60);
    auto* rolling = Marbles()[0]->object().GetComponent<RollingSound>();
    ASSERT_NE(rolling, nullptr);
    EXPECT_LT(rolling->volume(), 0.01f);  // resting on the plunger
    // Space works the plunger here: it is held for 40 frames and then let go, which shoots the
    // marble.
    Key(Key::Space, true);
    Frames(40);
    Key(Key::Space, false);
    float loudest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // The peak is kept because the volume changes with the marble's motion and a single
        // reading could fall in a quiet moment.
        loudest = std::max(loudest, rolling->volume());
    }
    EXPECT_GT(loudest, 0.1f);
    Global().SetGamePaused(true);
    Frames(20);
    EXPECT_LT(rolling->volume(), 0.01f);
}

}  // namespace
}  // namespace minigames::test
