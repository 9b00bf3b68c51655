// The marble strike: its bookkeeping as a plain object (cells, rounds, missiles, carrier
// speed, marbles), and the game in its scene: strikes from the sliders and the keys, the reset
// after a shot, missiles, jewels, the end, the tutorial, and random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/level_sounds.h"
#include "engine/ui/slider.h"
#include "level/parts/jewel.h"
#include "minigames/hub/missile.h"
#include "minigames/marble_strike/marble_strike_rules.h"
#include "minigames/marble_strike/marble_strike_scene.h"
#include "minigames/marble_strike/marble_strike_sliders.h"
#include "minigames/marble_strike/mini_game_002_controller.h"
#include "minigames/marble_strike/minigame_002_tutorial.h"
#include "minigames/marble_strike/strike_ball.h"
#include "minigames/marble_strike/striker.h"
#include "tests/minigames/scene_soak.h"

namespace minigames::test {
namespace {

using engine::Vec2;
using marble_strike::MarbleStrikeRules;
using marble_strike::MiniGame002Controller;
using KeyCode = engine::input::Key;
using R = MarbleStrikeRules;

TEST(MarbleStrikeRulesTest, CellsMirrorAcrossTheMiddleInThreeRows) {
    EXPECT_NEAR(R::GetPositionFromIndex(0, true).x, -0.95f, 1e-5f);
    EXPECT_NEAR(R::GetPositionFromIndex(0, false).x, 0.95f, 1e-5f);
    EXPECT_NEAR(R::GetPositionFromIndex(2, true).x, -0.19f, 1e-5f);
    EXPECT_NEAR(R::GetPositionFromIndex(4, true).y, 1.925f, 1e-5f);
    EXPECT_NEAR(R::GetPositionFromIndex(8, false).y, 1.165f, 1e-5f);
}

TEST(MarbleStrikeRulesTest, ARoundBooksSixCoinPairsLeftCoinFirstAndLeavesThreeCellsToTheJewels) {
    // The cells are drawn at random, so the properties are checked over twenty seeds and not
    // against one known layout.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        MarbleStrikeRules rules;
        std::array<int, 3> jewels = rules.Start(random);
        std::set<int> coinCells, jewelCells(jewels.begin(), jewels.end());
        int cell = 0;
        bool left = true;
        // Six cells on two sides make twelve coins: even k must give the left coin of a pair and
        // odd k the right one. Both coins add the same cell number to the set, which is why it
        // ends with six entries and not twelve.
        for (int k = 0; k < 12; ++k) {
            ASSERT_TRUE(rules.NextCoin(cell, left));
            EXPECT_EQ(left, k % 2 == 0);
            coinCells.insert(cell);
        }
        // A thirteenth request is refused, which is how a caller learns that the queue is empty.
        // Coins count as in play once they are handed out, so the count stays at 12 until they are
        // collected.
        EXPECT_FALSE(rules.NextCoin(cell, left));
        EXPECT_EQ(rules.coinsInPlay(), 12);
        EXPECT_EQ(coinCells.size(), 6u);
        EXPECT_EQ(jewelCells.size(), 3u);
        // Six coin cells and three jewel cells that never overlap fill all nine cells of a side.
        for (int j : jewelCells) EXPECT_FALSE(coinCells.count(j)) << j;
    }
}

// Plays rounds on the rules object alone. The test keeps its own record of which missiles are on
// the field and passes it in, because StartNextRound decides from that record which slots to
// refill.
TEST(MarbleStrikeRulesTest, RoundsBringMissilesBackAndSpeedTheCarriersFromTheFourth) {
    engine::Random random(4);
    MarbleStrikeRules rules;
    rules.Start(random);
    std::array<bool, 3> present{true, false, false};
    struct Expect {
        std::array<bool, 3> back;
        float speed;
    } rounds[] = {{{false, true, false}, 1.0f}, {{false, false, true}, 1.0f}, {{false, false, false}, 1.2f},
                  {{false, false, false}, 1.4f}};
    // Starting with slot 0 filled, the first new round returns slot 1 and the next slot 2. After
    // that nothing is missing, so no slot is refilled and the carriers speed up instead, to 1.2
    // and then 1.4.
    for (const Expect& e : rounds) {
        int cell = 0;
        bool left = true;
        // Every queued coin is handed out before the first is collected; the round counts as
        // cleared once the queue is empty and no coin is in play.
        while (rules.NextCoin(cell, left)) {}
        while (rules.coinsInPlay() > 0) rules.CoinCollected();
        ASSERT_TRUE(rules.IsRoundCleared());
        std::array<int, 3> jewels{};
        std::array<bool, 3> back = rules.StartNextRound(random, jewels, present);
        EXPECT_EQ(back, e.back) << rules.coinCycles();
        EXPECT_FLOAT_EQ(rules.carrierSpeed(), e.speed);
        // Merges the returned missiles into the record, so that the next round sees {true, true,
        // false} after slot 1 has come back.
        for (int i = 0; i < 3; ++i) present[static_cast<std::size_t>(i)] = present[static_cast<std::size_t>(i)] || back[static_cast<std::size_t>(i)];
    }
    // Missiles blown up by the jewels come back with the next round only.
    present = {false, false, false};
    // Each pass hands out a coin while the queue holds one and collects a coin once it is empty,
    // so the loop ends with both at zero and the round cleared.
    while (rules.coinsInPlay() > 0 || !rules.queue().empty()) {
        int cell = 0;
        bool left = true;
        if (!rules.NextCoin(cell, left)) rules.CoinCollected();
    }
    std::array<int, 3> jewels{};
    EXPECT_EQ(rules.StartNextRound(random, jewels, present), (std::array<bool, 3>{true, true, true}));
    // At 0.2 a round, thirty rounds would add 6 to a speed already above 1, so the 5.0 checked
    // below is the ceiling and not a step on the way.
    for (int k = 0; k < 30; ++k) {
        while (rules.coinsInPlay() > 0 || !rules.queue().empty()) {
            int cell = 0;
            bool left = true;
            if (!rules.NextCoin(cell, left)) rules.CoinCollected();
        }
        rules.StartNextRound(random, jewels, present);
    }
    EXPECT_FLOAT_EQ(rules.carrierSpeed(), 5.0f);
    // The result says whether another marble follows. Two spares give true twice, and the third
    // loss gives false.
    EXPECT_TRUE(rules.MarbleLost());
    EXPECT_TRUE(rules.MarbleLost());
    EXPECT_FALSE(rules.MarbleLost());
}

// Builds the game directly in the world and reaches its parts by object name, so the names used in
// these tests must match those the scene gives its objects.
class MarbleStrikeScene : public SoakingFixture {
protected:
    MiniGame002Controller& Build() {
        // The seed is set before the scene is built, since the cells are drawn from this generator
        // and a later seed could not make the layout repeatable.
        runtime->random().Seed(8);
        marble_strike::BuildMarbleStrikeScene(runtime->world(), MinigameFrameOptions{});
        Frames(3);
        // The level state holds the controller under a more general type, so the cast also checks
        // that this scene installed the right one. The check is an EXPECT because gtest's ASSERT
        // macros cannot be used in a function that returns a value.
        auto* c = dynamic_cast<MiniGame002Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
    engine::ui::Slider* SliderNamed(const char* name) {
        engine::Object* o = runtime->world().FindByName(name);
        return o ? o->GetComponent<engine::ui::Slider>() : nullptr;
    }
    std::string Label() { return FindMarblesLabel(runtime->world())->text(); }
    // Takes every missile off the field, so shots only meet coins and walls.
    void ClearMissiles(MiniGame002Controller& c) {
        // An empty slot gives null and is skipped. The frame afterwards lets the removal take hold
        // before the caller shoots.
        for (int i = 0; i < 3; ++i)
            if (Missile* m = c.MissileInSlot(i)) m->object().Destroy();
        Frames(1);
    }
};

TEST_F(MarbleStrikeScene, AKeyStrikeSendsTheMarbleUpAndAFreshOneWaitsAfterItStops) {
    MiniGame002Controller& c = Build();
    EXPECT_EQ(Label(), "x 2");
    EXPECT_EQ(runtime->time().targetFrameRate(), 60);
    ASSERT_NE(c.MissileInSlot(0), nullptr) << "the first missile rides from the second frame";
    // A missile hit would cost a marble and change the label, and the last check relies on the
    // label staying at "x 2".
    ClearMissiles(c);
    marble_strike::StrikeBall* first = c.CurrentBall();
    ASSERT_NE(first, nullptr);
    float y0 = first->transform().position().y;
    Key(KeyCode::Space, true);
    Frames(40);
    EXPECT_GT(SliderNamed("ForceSlider")->value(), 0.3f);
    auto* striker = runtime->world().FindByName("Striker")->GetComponent<marble_strike::Striker>();
    // The resting height is read while the key is still down. After the release the arm is raised
    // by LIFT, and the same figure serves again to check that it sinks back.
    float armRest = striker->striker->transform().localPosition().y;
    Key(KeyCode::Space, false);
    Frames(10);
    EXPECT_FALSE(c.ControlsShown());
    EXPECT_TRUE(striker->IsStriking());
    EXPECT_NEAR(striker->striker->transform().localPosition().y, armRest + marble_strike::Striker::LIFT, 1e-4f)
        << "the arm snapped up";
    EXPECT_GT(first->transform().position().y, y0 + 0.05f);
    EXPECT_EQ(SliderNamed("ForceSlider")->value(), 0.0f) << "the slider springs back";
    // There may be no current ball between the shot and the reset, so the condition asks for a
    // ball that exists and is not the first one.
    ASSERT_TRUE(StepUntil([&] { return c.CurrentBall() && c.CurrentBall() != first; }, 20.0f));
    EXPECT_TRUE(c.ControlsShown());
    EXPECT_NEAR(c.CurrentBall()->transform().position().y, y0, 1e-4f);
    Frames(30);
    EXPECT_FALSE(striker->IsStriking());
    EXPECT_NEAR(striker->striker->transform().localPosition().y, armRest, 1e-4f) << "and sank back";
    EXPECT_EQ(Label(), "x 2") << "a shot that meets no missile costs nothing";
}

TEST_F(MarbleStrikeScene, DraggingThePowerSliderUpAndLettingGoStrikesWithOneClickPerMark) {
    MiniGame002Controller& c = Build();
    engine::Object& power = SliderNamed("ForceSlider")->object();
    engine::Rect r = power.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // The touch points lie 2 pixels inside the slider's ends, so the finger lands on the control
    // yet still drives it over its full range.
    Vec2 from{r.x + 2.0f, r.center().y}, to{r.xMax() - 2.0f, r.center().y};
    input->FingerDown(0, from);
    Frames(1);
    // Cleared after the finger goes down, so that only sounds made by the move are counted.
    level::SoundLog::Clear();
    input->FingerMove(0, to);
    Frames(1);
    EXPECT_FLOAT_EQ(SliderNamed("ForceSlider")->value(), 1.0f);
    EXPECT_EQ(level::SoundLog::Count("sliderClick"), 1) << "one move from 0 to 1, one click";
    input->FingerUp(0, to);
    Frames(2);
    EXPECT_FALSE(c.ControlsShown());
    ASSERT_NE(c.CurrentBall(), nullptr);
    EXPECT_TRUE(c.CurrentBall()->IsStrikeInProgress());
}

TEST_F(MarbleStrikeScene, AWeakReleaseOrAPausedGameStrikesNothing) {
    MiniGame002Controller& c = Build();
    auto* control = SliderNamed("ForceSlider")->object().GetComponent<marble_strike::MarbleStrikeForceSlider>();
    // A value of 0.04 is too weak to count as a strike, so the release must leave the controls up
    // and the marble at rest.
    SliderNamed("ForceSlider")->SetValue(0.04f);
    control->Release();
    Frames(5);
    EXPECT_TRUE(c.ControlsShown());
    EXPECT_FALSE(c.CurrentBall()->IsStrikeInProgress());
    Global().SetGamePaused(true);
    c.Strike(1.0f, 0.5f);
    EXPECT_FALSE(c.CurrentBall()->IsStrikeInProgress());
    Global().SetGamePaused(false);
    // The same call that did nothing during the pause now strikes, which shows that the pause
    // alone held it back.
    c.Strike(1.0f, 0.5f);
    EXPECT_TRUE(c.CurrentBall()->IsStrikeInProgress());
}

TEST_F(MarbleStrikeScene, TheArrowsTurnTheAimAndTheGuide) {
    MiniGame002Controller& c = Build();
    Key(KeyCode::Right, true);
    Frames(30);
    Key(KeyCode::Right, false);
    EXPECT_GT(c.strikeAngle(), 0.2f);
    // The controller keeps the aim in radians and the slider in degrees, hence the conversion; the
    // 0.2 above is about 11.5 degrees.
    EXPECT_NEAR(c.strikeAngle() * 180.0f / 3.14159265f, SliderNamed("DirectionSlider")->value(), 0.01f);
    // An aim to the right is positive on the slider but a clockwise turn, which is a negative
    // angle about z, so the signs are opposite.
    EXPECT_NEAR(runtime->world().FindByName("StrikeGuide")->transform().localEulerAngles().z,
                -SliderNamed("DirectionSlider")->value(), 0.01f);
}

TEST_F(MarbleStrikeScene, MissilesTakeMarblesAndTheThirdEndsTheGameAtOnce) {
    MiniGame002Controller& c = Build();
    // The first marble put where the missile rides: it is taken, and a second comes a
    // second later while the missile stays away until the next round.
    Missile* m = c.MissileInSlot(0);
    ASSERT_NE(m, nullptr);
    marble_strike::StrikeBall* first = c.CurrentBall();
    // The marble is moved through its body so that physics finds the overlap with the missile and
    // the real collision path runs.
    first->body->SetPosition(m->transform().position().xy());
    Frames(3);
    EXPECT_EQ(c.CurrentBall(), nullptr);
    EXPECT_EQ(c.MissileInSlot(0), nullptr);
    EXPECT_EQ(Label(), "x 1");
    EXPECT_FALSE(State().IsLevelComplete());
    ASSERT_TRUE(StepUntil([&] { return c.CurrentBall() != nullptr; }, 1.5f));
    EXPECT_TRUE(c.ControlsShown());
    // Two more missile hits (reported as the missiles report them): the third ends the game
    // there and then, with no new marble.
    for (int lost = 2; lost <= 3; ++lost) {
        engine::Object& ball = c.CurrentBall()->object();
        // Calls the handler directly, with the ball passed for both objects, because no missile is
        // left on the field to hit.
        c.OnMissileCollision(ball, ball);
        if (lost == 2) {
            EXPECT_EQ(Label(), "x 0");
            ASSERT_TRUE(StepUntil([&] { return c.CurrentBall() != nullptr; }, 1.5f));
        }
    }
    EXPECT_TRUE(State().IsLevelComplete());
    EXPECT_FALSE(c.ControlsShown());
    // Leaves time for a late marble to turn up; none may come once the level is complete.
    Frames(60);
    EXPECT_EQ(c.CurrentBall(), nullptr);
}

TEST_F(MarbleStrikeScene, AllJewelsBlowUpEveryMissile) {
    MiniGame002Controller& c = Build();
    ASSERT_NE(c.MissileInSlot(0), nullptr);
    // Reports one collection for each jewel without touching any. The slot must be empty as soon
    // as the last call returns, while the missile object lives on through its explosion, hence the
    // 70 frames before it is looked up.
    for (std::size_t k = 0; k < State().jewels.size(); ++k) c.JewelCollected();
    EXPECT_EQ(c.MissileInSlot(0), nullptr);
    Frames(70);
    EXPECT_EQ(runtime->world().FindByName("Missile"), nullptr);
}

TEST_F(MarbleStrikeScene, TheTutorialPointsAtTheAimThenThePowerOnceOnly) {
    MiniGame002Controller& c = Build();
    marble_strike::Minigame002Tutorial* tutorial = c.GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->horizontalPointer->activeSelf());
    engine::Object* aim = &SliderNamed("DirectionSlider")->object();
    Vec2 at = Centre(*aim);
    input->FingerDown(0, at);
    // Touching the aim slider hides its pointer, and only letting go brings up the one for the
    // power. The power slider must then be pressed and released as well before phase 3 is reached
    // and the flag stored.
    Frames(2);
    EXPECT_FALSE(tutorial->horizontalPointer->activeSelf());
    input->FingerUp(0, at);
    Frames(2);
    EXPECT_TRUE(tutorial->verticalPointer->activeSelf());
    Vec2 power = Centre(SliderNamed("ForceSlider")->object());
    input->FingerDown(0, power);
    Frames(2);
    input->FingerUp(0, power);
    Frames(2);
    EXPECT_FALSE(tutorial->verticalPointer->activeSelf());
    EXPECT_EQ(tutorial->phase(), 3);
    EXPECT_TRUE(Store().GetFlag(marble_strike::Minigame002Tutorial::TUTORIAL_DATA_POINT,
                                marble_strike::Minigame002Tutorial::TUTORIAL_FLAG_BIT));
}

TEST_F(MarbleStrikeScene, RandomTouchesAndKeysPlayGamesToTheirEndsWithoutLeaks) {
    // A fixed seed makes the same run of touches and keys come up each time, so a failure can be
    // repeated.
    std::mt19937 random(41);
    runtime->scenes().Register("MiniGame.002", [](engine::World& w) { marble_strike::BuildMarbleStrikeScene(w); });
    const KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Space};
    // A game ends only when missiles have taken three marbles: a long soak.
    SoakFigures f = Soak("MiniGame.002", 20.0f, [&] {
        // Of a hundred draws, 0 to 7 drag a finger, 8 to 29 hold a key, and the rest let the game
        // run on untouched.
        int r = static_cast<int>(random() % 100);
        if (r < 8) {
            Vec2 at{static_cast<float>(random() % 720), static_cast<float>(random() % 1100)};
            input->FingerDown(0, at);
            for (int k = 0; k < 6; ++k) {
                // The remainder, 0 to 120, is made an int before 60 is taken off; in unsigned
                // arithmetic a small draw would wrap to a huge number instead of a step to the
                // left.
                at.x = std::clamp(at.x + static_cast<float>(static_cast<int>(random() % 121) - 60), 0.0f, 720.0f);
                input->FingerMove(0, at);
                Frames(1);
            }
            input->FingerUp(0, at);
        } else if (r < 30) {
            // The aim turned a little, or a strike charged for up to a second and a half.
            KeyCode k = keys[random() % 3];
            input->KeyDown(k);
            // Space is held for 0 to 89 frames, but the arrows for 19 at most, so the aim moves in
            // small turns.
            Frames(static_cast<long>(random() % (k == KeyCode::Space ? 90 : 20)));
            input->KeyUp(k);
        }
    });
    EXPECT_GE(f.games, 1);
    // Comparing two starts needs at least two games. Equal object counts mean that the games
    // between them left nothing behind.
    if (f.games >= 2) {
        EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
    }
    EXPECT_LT(f.maxObjects, 600);
}

}  // namespace
}  // namespace minigames::test
