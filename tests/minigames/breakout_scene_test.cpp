// Breakout played in its scene: the grid is built pair by pair, the drop puts a marble on the
// paddle, the paddle follows the finger in the same frame, the marble breaks bricks and is
// lost at the bottom, and the second lost marble ends the game.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "minigames/breakout/breakout_ball.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/breakout/brick.h"
#include "minigames/hub/missile.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/breakout/paddle.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using breakout::BreakoutBall;
using breakout::MiniGame003Controller;
using engine::input::Key;
using engine::Vec2;

// Every test calls Build itself, so a scene exists only from that point on; the runtime, the input
// and the State, Global and Store accessors come from MinigameFixture.
class BreakoutScene : public MinigameFixture {
protected:
    // A fatal ASSERT contains a plain return and cannot be used in a function that returns a
    // reference, so a controller of the wrong type is reported with EXPECT before the dereference.
    MiniGame003Controller& Build() {
        MinigameFrameOptions options;
        options.withApplicationObject = true;
        breakout::BuildBreakoutScene(runtime->world(), options);
        Frames(2);
        auto* c = dynamic_cast<MiniGame003Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

TEST_F(BreakoutScene, TheFirstGridHoldsFourteenBricksSixteenCoinsAndJewelPairs) {
    MiniGame003Controller& c = Build();
    // The counts below are exact only once the first reset has happened, both queues have run out
    // and the jewels are no longer waiting to be unhidden, so all three are waited for together.
    ASSERT_TRUE(StepUntil([&] { return c.firstReset() && c.grid().QueuesEmpty() && !c.unhideJewels(); }, 5.0f));
    EXPECT_EQ(c.grid().bricksInPlay(), 14);
    EXPECT_EQ(c.grid().coinsInPlay(), 16);
    // Counting tagged objects in the world checks the controller's own figure against the bricks
    // that really exist.
    EXPECT_EQ(static_cast<int>(runtime->world().FindObjectsWithTag("Brick").size()), 14);
    EXPECT_EQ(c.grid().BookedCount(), 18);  // 7 brick, 8 coin and 3 jewel pairs
    EXPECT_EQ(c.GetBallsRemaining(), 2);
}

TEST_F(BreakoutScene, SpaceDropsAMarbleThatMovesAtTheGameSpeed) {
    MiniGame003Controller& c = Build();
    Frames(30);
    Press(Key::Space);
    ASSERT_EQ(c.GetBallsInPlay(), 1);
    EXPECT_EQ(c.GetBallsRemaining(), 1);
    // The pointer is fetched after the press, because the drop is what makes this the current
    // marble.
    BreakoutBall* ball = c.currentBall();
    ASSERT_NE(ball, nullptr);
    // Dropped 0.25 above the paddle moving down and to the right; it meets the paddle right of
    // its centre and leaves up and to the right, still at the game's speed.
    Frames(10);
    // The length of the velocity is compared, not its parts: a bounce may turn the marble but must
    // not change how fast it goes.
    EXPECT_NEAR(std::hypot(ball->velocity.x, ball->velocity.y), BreakoutBall::GetSpeed(), 1e-4f);
    EXPECT_GT(ball->velocity.y, 0.0f);
    EXPECT_GT(ball->velocity.x, 0.0f);
}

TEST_F(BreakoutScene, ThePaddleSendsTheMarbleSteeperAtItsCentreFlatterAtItsEdges) {
    // The angles fall on one line, 60 degrees at the centre less 30 times the share of the half
    // width: 60 - 30 * 0.5 = 45 and 60 - 30 * 0.95 = 31.5.
    struct Case {
        float offset;  // share of the paddle's half width, left negative
        // Far too small to bend the fall, but its sign matters at offset 0, where the marble is
        // expected to leave on the side it was drifting to.
        float drift;   // the marble's own sideways speed
        float angle;   // degrees from the horizontal on leaving
        bool right;
    };
    const Case cases[] = {
        {0.0f, -1e-4f, 60.0f, false}, {0.5f, 1e-4f, 45.0f, true}, {-0.5f, -1e-4f, 45.0f, false},
        {0.95f, 1e-4f, 31.5f, true},  {-0.95f, -1e-4f, 31.5f, false},
    };
    for (const Case& k : cases) {
        // Each case gets a fresh runtime. gtest has already called SetUp once, so TearDown comes
        // first, and the last SetUp here is matched by gtest's own TearDown after the test.
        TearDown();
        SetUp();
        MiniGame003Controller& c = Build();
        Frames(5);
        breakout::Paddle* paddle = c.paddle();
        // With control off the paddle keeps its place, so the position read next still holds when
        // the marble lands.
        paddle->controllable = false;
        Vec2 p = paddle->transform().position().xy();
        Press(Key::Space);
        BreakoutBall* ball = c.currentBall();
        ASSERT_NE(ball, nullptr);
        float halfWidth = breakout::tuning::PADDLE_SIZE.x * 0.5f;
        ball->PlaceAt({p.x + k.offset * halfWidth, p.y + 0.2f});
        // Overwrites the sideways motion the drop gave, so that the landing point is the offset of
        // the case and nothing else.
        ball->velocity = {k.drift, -BreakoutBall::GetSpeed()};
        ASSERT_TRUE(StepUntil([&] { return ball->velocity.y > 0.0f; }, 1.0f)) << k.offset;
        // The absolute value folds left and right together, so a marble leaving to the upper left
        // reads 45 rather than 135 degrees; the side is checked on its own below.
        float angle = std::atan2(ball->velocity.y, std::abs(ball->velocity.x)) * 180.0f / 3.14159265f;
        EXPECT_NEAR(angle, k.angle, 1.0f) << k.offset;
        EXPECT_EQ(ball->velocity.x > 0.0f, k.right) << k.offset;
    }
}

TEST_F(BreakoutScene, ThePaddleIsUnderTheFingerInTheFrameOfTheTouch) {
    MiniGame003Controller& c = Build();
    Frames(5);
    breakout::Paddle* paddle = c.paddle();
    ASSERT_NE(paddle, nullptr);
    float y = paddle->transform().position().y;
    // The finger goes down 0.4 below the paddle, which shows that only its x is followed and that
    // it need not touch the paddle itself.
    input->FingerDown(0, Screen({0.7f, y - 0.4f}));
    // Exactly one frame: a paddle that eased towards the finger or lagged a frame behind would
    // miss the 0.01 tolerance.
    Frames(1);
    EXPECT_NEAR(paddle->transform().position().x, 0.7f, 0.01f);
    input->FingerMove(0, Screen({-0.5f, y - 0.4f}));
    Frames(1);
    EXPECT_NEAR(paddle->transform().position().x, -0.5f, 0.01f);
    input->FingerUp(0, Screen({-0.5f, y - 0.4f}));
    Frames(1);
    // Held keys move it at its key speed.
    Key(Key::Right, true);
    Frames(30);
    Key(Key::Right, false);
    Frames(1);
    // The touch left the paddle at about -0.5, so passing 0.5 means it covered more than one unit
    // in the 30 frames the key was held.
    EXPECT_GT(paddle->transform().position().x, 0.5f);
}

TEST_F(BreakoutScene, LosingBothMarblesEndsTheGameAndPaysTheCoins) {
    MiniGame003Controller& c = Build();
    for (int marble = 0; marble < 2; ++marble) {
        // True at once on both passes, as no marble has been dropped yet or the last one has just
        // been lost; it guards the press against a marble still in play.
        ASSERT_TRUE(StepUntil([&] { return c.GetBallsInPlay() == 0; }, 2.0f));
        EXPECT_EQ(runtime->time().targetFrameRate(), 30) << "waiting for the drop";
        Press(Key::Space);
        ASSERT_EQ(c.GetBallsInPlay(), 1);
        EXPECT_EQ(runtime->time().targetFrameRate(), 60) << "a marble in play";
        // The paddle steps aside: the marble comes back down and falls past it.
        breakout::Paddle* paddle = c.paddle();
        // The target is set before control is taken away, and control is given back after the loss
        // so that the next marble starts under the same conditions as the first.
        paddle->SetTargetX(paddle->maxX);
        paddle->controllable = false;
        ASSERT_TRUE(StepUntil([&] { return c.GetBallsInPlay() == 0; }, 60.0f)) << marble;
        paddle->controllable = true;
    }
    Frames(2);
    EXPECT_TRUE(State().IsLevelComplete());
    EXPECT_FALSE(c.paddle()->object().activeSelf());
    std::uint32_t score = State().GetCoinsEarned();
    // Both figures are read before the 60 frames in which the coins are paid out; read later, the
    // runs would already include the score and the sum below would be wrong.
    std::uint32_t before = Global().GetRuns();
    Frames(60);
    EXPECT_EQ(Global().GetRuns(), before + score);
    EXPECT_EQ(Store().GetMinigameHiScore(3), score);
}

TEST_F(BreakoutScene, AMissileDestroysAVulnerableMarbleAndAnInvincibleOneGoesOn) {
    for (bool invincible : {false, true}) {
        TearDown();
        SetUp();
        MiniGame003Controller& c = Build();
        Frames(5);
        Press(Key::Space);
        BreakoutBall* ball = c.currentBall();
        ASSERT_NE(ball, nullptr);
        if (invincible) ball->SetInvincible();
        ball->PlaceAt({0.0f, -0.2f});
        ball->velocity = {0.0f, -BreakoutBall::GetSpeed()};
        // Placed 0.25 straight below the marble, which is falling at full speed with no sideways
        // motion, so the two meet within the ten frames that follow.
        engine::Object* o = breakout::parts::BuildMissile(runtime->world(), nullptr, {0.0f, -0.45f});
        auto* missile = o->GetComponent<Missile>();
        // The id ties the missile to its timer: the hit is expected to start missileTimer(1).
        missile->SetMetaId(1);
        Frames(10);
        EXPECT_TRUE(missile->HasCollided()) << invincible;
        // The tolerance leaves room for the time the timer has already run down since the hit.
        EXPECT_NEAR(c.missileTimer(1), MiniGame003Controller::MISSILE_TIMER, 0.5f) << invincible;  // from 50
        EXPECT_EQ(c.GetBallsInPlay(), invincible ? 1 : 0) << invincible;
        EXPECT_EQ(c.currentBall() != nullptr, invincible) << invincible;
    }
}

TEST_F(BreakoutScene, CollectingEveryJewelOfTheGridMakesTheMarbleInvincible) {
    MiniGame003Controller& c = Build();
    ASSERT_TRUE(StepUntil([&] { return c.firstReset() && c.grid().QueuesEmpty() && !c.unhideJewels(); }, 5.0f));
    Press(Key::Space);
    BreakoutBall* ball = c.currentBall();
    ASSERT_NE(ball, nullptr);
    int placed = 0;
    // An entry can be empty, so each is tested for null before its state is read.
    for (auto& ref : State().jewels) {
        if (level::Jewel* j = ref.get(); j && !j->IsCollected()) {
            j->Collect();
            ++placed;
        }
    }
    EXPECT_EQ(placed, 6);  // three pairs in the three cells left
    EXPECT_TRUE(ball->IsInvincible());
    EXPECT_NEAR(ball->GetInvincibilityTimer(), BreakoutBall::INVINCIBILITY_TIMER, 0.1f);
}

TEST_F(BreakoutScene, AClearedGridIsRebuiltOnlyWhenTheMarbleNextFallsPastTheMiddle) {
    MiniGame003Controller& c = Build();
    ASSERT_TRUE(StepUntil([&] { return c.firstReset() && c.grid().QueuesEmpty() && !c.unhideJewels(); }, 5.0f));
    Press(Key::Space);
    for (engine::Object* o : runtime->world().FindObjectsWithTag("Brick")) o->GetComponent<breakout::Brick>()->Break();
    // The coins are gathered from every root downwards, whatever object they hang under.
    for (engine::Object* o : runtime->world().roots()) {
        for (auto* coin : o->GetComponentsInChildren<level::ExtraRun>()) {
            // Coins at a height of -5 or lower are left alone; the marble in this test moves
            // between about -0.45 and the top of the field, far above them.
            if (coin->transform().position().y > -5.0f) coin->Collect();
        }
    }
    EXPECT_LE(c.grid().bricksInPlay(), 0);
    EXPECT_LE(c.grid().coinsInPlay(), 0);
    BreakoutBall* ball = c.currentBall();
    // Above the middle and rising, so an empty grid must stay empty; the second placement, below
    // the middle and falling, is the one that brings the 14 bricks back.
    ball->PlaceAt({0.0f, 0.2f});
    ball->velocity = {0.0f, BreakoutBall::GetSpeed()};
    Frames(5);
    EXPECT_EQ(c.grid().bricksInPlay(), 0) << "no rebuild on the way up";
    ball->PlaceAt({0.0f, -0.45f});
    ball->velocity = {0.0f, -BreakoutBall::GetSpeed()};
    Frames(3);
    EXPECT_EQ(c.grid().bricksInPlay(), 14);
}

}  // namespace
}  // namespace minigames::test
