// The coin gutter: its bookkeeping as a plain object (the slots and pairs, staging and the
// creation queue, the gutters, lives and missile waits), and the game in its scene: the slide
// handle and keys, drops, missiles, the big coin, the end, and random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/halted_object.h"
#include "level/parts/jewel.h"
#include "level/screen/halted_object_selector.h"
#include "level/screen/level_ui.h"
#include "minigames/coin_gutter/coin_gutter_rules.h"
#include "minigames/coin_gutter/coin_gutter_scene.h"
#include "minigames/coin_gutter/mini_game_001_controller.h"
#include "minigames/coin_gutter/pegboard_ball.h"
#include "minigames/hub/missile.h"
#include "tests/minigames/scene_soak.h"

namespace minigames::test {
namespace {

using coin_gutter::CoinGutterRules;
using coin_gutter::MiniGame001Controller;
using engine::Vec2;
using KeyCode = engine::input::Key;
using R = CoinGutterRules;

// Makes everything the queue and gutters hold.
int Drain(CoinGutterRules& rules) {
    // Only the number of creations matters here, so the same record is overwritten each time. The
    // call also empties the queue, which later checks for a single new pair rely on.
    int made = 0;
    R::Creation c;
    while (rules.NextCreation(c)) ++made;
    return made;
}

TEST(CoinGutterRulesTest, SlotsLieInSixRowsOfFourAndThreeAndPairTheirMirrors) {
    struct Case {
        // Rows of four and three take turns, so they begin at slots 0, 4, 7, 11, 14 and 18, each
        // about 0.167 below the one before. Slot 12 is the middle of the fourth row: 0.438 - 3 *
        // 0.167 is about -0.062.
        int slot;
        Vec2 at;
    } cases[] = {{0, {-0.25f, 0.438f}}, {3, {0.25f, 0.438f}}, {4, {-0.167f, 0.271f}}, {5, {0.0f, 0.271f}},
                 {12, {0.0f, -0.062f}}, {19, {0.0f, -0.395f}}, {20, {0.167f, -0.395f}}};
    for (const Case& c : cases) {
        Vec2 p = R::SlotPosition(c.slot);
        EXPECT_NEAR(p.x, c.at.x, 0.002f) << c.slot;
        EXPECT_NEAR(p.y, c.at.y, 0.002f) << c.slot;
    }
    // The middle slot stands alone and has no partner, which leaves 20 of the 21 slots for pairs.
    EXPECT_EQ(R::PartnerOf(12), -1);
    std::set<int> seen;
    for (int left : R::PAIR_LEFT) {
        int right = R::PartnerOf(left);
        // Pairing must work both ways, because a coin may be taken from either side of its pair
        // first.
        EXPECT_EQ(R::PartnerOf(right), left);
        seen.insert(left);
        seen.insert(right);
        // A pair is a mirror image about the middle, but for the two centres 5 and 19.
        if (left != 5) {
            EXPECT_NEAR(R::SlotPosition(left).x, -R::SlotPosition(right).x, 0.002f) << left;
        }
    }
    // A set drops repeats, so 20 entries prove that the ten pairs share no slot between them.
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_FALSE(seen.count(12));
}

TEST(CoinGutterRulesTest, StartStagesFivePairsMadeLeftCoinFirstThenBothGutters) {
    engine::Random random(3);
    CoinGutterRules rules;
    rules.Start(random);
    EXPECT_EQ(rules.queue().size(), 5u);
    EXPECT_EQ(rules.ballsRemaining(), 2);
    std::vector<R::Creation> made;
    R::Creation c;
    while (rules.NextCreation(c)) made.push_back(c);
    // Five pairs are ten board coins, and each of the two gutters adds five more.
    ASSERT_EQ(made.size(), 20u);
    for (int k = 0; k < 5; ++k) {
        // Board coins come out two by two: entry 2k is the left coin and entry 2k + 1 its partner.
        EXPECT_TRUE(R::IsLeftSlot(made[static_cast<std::size_t>(2 * k)].id));
        EXPECT_EQ(made[static_cast<std::size_t>(2 * k + 1)].id, R::PartnerOf(made[static_cast<std::size_t>(2 * k)].id));
    }
    for (int k = 0; k < 5; ++k) {
        // The left gutter fills entries 10 to 14 and the right one 15 to 19, with the index
        // counting up from 0 within the gutter.
        EXPECT_EQ(made[static_cast<std::size_t>(10 + k)].id, R::LEFT_GUTTER);
        EXPECT_EQ(made[static_cast<std::size_t>(10 + k)].gutterIndex, k);
        EXPECT_EQ(made[static_cast<std::size_t>(15 + k)].id, R::RIGHT_GUTTER);
    }
    EXPECT_FALSE(rules.HasCoin(12));
}

TEST(CoinGutterRulesTest, OnlyABothTakenPairRefillsAndTheBoardNeverHoldsMoreThanFivePairs) {
    engine::Random random(9);
    CoinGutterRules rules;
    rules.Start(random);
    Drain(rules);
    std::mt19937 pick(1);
    for (int round = 0; round < 300; ++round) {
        std::vector<int> present;
        // HasCoin stays true for a taken coin whose partner is still there, so IsCollected has to
        // be asked as well to find the coins that can still be taken.
        for (int s = 0; s < R::NUM_SLOTS; ++s)
            if (rules.HasCoin(s) && !rules.IsCollected(s)) present.push_back(s);
        // Each of the five pairs on the board keeps at least one free coin, as a pair with both
        // taken is replaced before the next round.
        ASSERT_FALSE(present.empty());
        int s = present[pick() % present.size()];
        int partner = -1;
        // Read before the coin is taken, because completing the pair frees both slots.
        bool partnerTaken = rules.IsCollected(R::PartnerOf(s));
        bool completed = rules.CollectBoardCoin(s, random, partner);
        EXPECT_EQ(completed, partnerTaken) << "one coin of a pair leaves it in place";
        if (completed) {
            EXPECT_FALSE(rules.HasCoin(s));
            EXPECT_FALSE(rules.HasCoin(partner));
            // The queue was drained at the end of the round before, so what it holds now was
            // staged by this coin alone.
            ASSERT_EQ(rules.queue().size(), 1u) << "exactly one new pair";
            int staged = rules.queue().front();
            // A staged pair claims its slots only when its coins are made; until then both must be
            // empty, or a new coin would land on an old one.
            EXPECT_FALSE(rules.HasCoin(staged));
            EXPECT_FALSE(rules.HasCoin(R::PartnerOf(staged)));
        }
        Drain(rules);
        int pairs = 0;
        // Looking at the left slots alone is enough, since a pair with one coin taken still counts
        // as present on both sides.
        for (int left : R::PAIR_LEFT) pairs += rules.HasCoin(left);
        EXPECT_EQ(pairs, 5);
        EXPECT_FALSE(rules.HasCoin(12));
    }
}

TEST(CoinGutterRulesTest, AGutterRefillsOnlyOnceAllFiveAreTaken) {
    engine::Random random(2);
    CoinGutterRules rules;
    rules.Start(random);
    Drain(rules);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(rules.CollectGutterCoin(R::LEFT_GUTTER));
    // Four taken coins must not bring back even one: the gutter is refilled as a whole, and
    // CollectGutterCoin answers true only for the fifth.
    EXPECT_EQ(Drain(rules), 0);
    EXPECT_TRUE(rules.CollectGutterCoin(R::LEFT_GUTTER));
    EXPECT_EQ(rules.gutterCoins(R::LEFT_GUTTER), 0);
    // The two gutters are counted apart, so emptying the left one leaves the right one full and
    // Drain makes five coins, not ten.
    EXPECT_EQ(rules.gutterCoins(R::RIGHT_GUTTER), 5);
    EXPECT_EQ(Drain(rules), 5);
}

TEST(CoinGutterRulesTest, AMissileKeepsItsSideAwayForFiveRunsAndTheThirdHitEndsTheGame) {
    engine::Random random(2);
    CoinGutterRules rules;
    rules.Start(random);
    bool left = false, right = false;
    // RunEnded answers whether the game goes on and reports through its two arguments which
    // missiles come home.
    EXPECT_TRUE(rules.RunEnded(left, right)) << "a run off screen costs nothing";
    EXPECT_EQ(rules.ballsRemaining(), 2);
    // The side is told from the sign of the x the missile was hit at.
    EXPECT_EQ(rules.MissileHit(-0.6f), R::LEFT_GUTTER);
    EXPECT_EQ(rules.ballsRemaining(), 1);
    std::vector<bool> back;
    // Run 0 is the one in which the missile exploded, so index 5 is the fifth run after it. The
    // return is reported in that run only, and index 6 is false again.
    for (int run = 0; run < 7; ++run) {
        ASSERT_TRUE(rules.RunEnded(left, right));
        back.push_back(left);
        EXPECT_FALSE(right);
    }
    // Home at the end of the fifth run after the one it exploded in.
    EXPECT_EQ(back, (std::vector<bool>{false, false, false, false, false, true, false}));
    EXPECT_EQ(rules.MissileHit(0.6f), R::RIGHT_GUTTER);
    EXPECT_TRUE(rules.RunEnded(left, right));
    EXPECT_EQ(rules.MissileHit(0.6f), R::RIGHT_GUTTER);
    // The count goes 2, 1, 0, -1. A game with 0 left still goes on, as the run ended in between
    // shows; only the third hit takes it below zero and stops it.
    EXPECT_EQ(rules.ballsRemaining(), -1);
    EXPECT_FALSE(rules.RunEnded(left, right));
}

class CoinGutterScene : public SoakingFixture {
protected:
    MiniGame001Controller& Build() {
        // Seeded before the scene is built, so that the coins staged at the start are the same in
        // every run.
        runtime->random().Seed(11);
        coin_gutter::BuildCoinGutterScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        auto* c = dynamic_cast<MiniGame001Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
    level::HaltedObject& Marble() { return *State().haltedObjects.front().get(); }
    level::HaltedObjectSelector* Selector() {
        // A cast to a reference throws if the screen is of another type, so a wrong screen fails
        // here rather than as a null pointer later.
        return dynamic_cast<level::LevelUI&>(State().GetLevelScreen()).haltedObjectSelector;
    }
    std::string Label() { return FindMarblesLabel(runtime->world())->text(); }
    // Drops the marble with Go and waits for the run to end.
    void Drop() {
        engine::Object* go = runtime->world().FindByName("Go");
        // A failed assertion leaves only Drop, not the test that called it. The null check comes
        // first, since the button is read right after.
        ASSERT_TRUE(go && go->activeInHierarchy());
        Vec2 at = Centre(*go);
        input->FingerDown(0, at);
        Frames(1);
        input->FingerUp(0, at);
        // The start is waited for before the end: until the touch has been handled the game is not
        // running, and waiting for the end alone would succeed at once.
        ASSERT_TRUE(StepUntil([&] { return State().IsRunning(); }, 1.0f));
        ASSERT_TRUE(StepUntil([&] { return !State().IsRunning(); }, 30.0f));
        Frames(2);
    }
};

TEST_F(CoinGutterScene, FillsTheBoardThenTheHandleAndArrowsSlideTheMarbleWithinTheWalls) {
    MiniGame001Controller& c = Build();
    // Coins are made over several frames, so counting before the queue is empty would find too
    // few.
    ASSERT_TRUE(StepUntil([&] { return !c.IsCreatingCoins(); }, 5.0f));
    int coins = 0;
    for (int s = 0; s < R::NUM_SLOTS; ++s) coins += c.CoinInSlot(s) != nullptr;
    // Five pairs of two coins each; the gutter coins are not in slots and are not counted.
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(Label(), "x 2");
    ASSERT_NE(c.MissileOnSide(R::LEFT_GUTTER), nullptr);
    ASSERT_NE(c.MissileOnSide(R::RIGHT_GUTTER), nullptr);
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Selector()->GetSelectedObject(), &Marble());
    EXPECT_NE(dynamic_cast<coin_gutter::PegboardBall*>(&Marble()), nullptr);
    // A drag on the handle slides the marble sideways, not up or down.
    Vec2 from = Centre(Selector()->object());
    float y0 = Marble().transform().position().y;
    float x0 = Marble().transform().position().x;
    input->FingerDown(0, from);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Every step is measured from the starting point, not from the step before, so the finger
        // ends 80 to the left. The small lift is there to show that the marble's height does not
        // follow it.
        input->FingerMove(0, from + Vec2{-8.0f * static_cast<float>(i), 3.0f});
        Frames(1);
    }
    input->FingerUp(0, from + Vec2{-80.0f, 30.0f});
    Frames(2);
    EXPECT_LT(Marble().transform().position().x, x0 - 0.1f);
    // Compared as equal, without a wide tolerance: the drag must leave the height untouched.
    EXPECT_FLOAT_EQ(Marble().transform().position().y, y0);
    // The arrow held for long stops at the wall.
    Key(KeyCode::Right, true);
    Frames(120);
    Key(KeyCode::Right, false);
    // The y of startXConstraints is the upper limit for x, so the marble rests exactly on its
    // limit after 120 frames of the held key.
    EXPECT_FLOAT_EQ(Marble().transform().position().x, Marble().startXConstraints.y);
}

TEST_F(CoinGutterScene, DropsCostNothingMissilesCostLivesAndTheThirdHitEndsTheGame) {
    MiniGame001Controller& c = Build();
    Frames(10);
    Press(KeyCode::Space);  // Space drops as Go does
    EXPECT_TRUE(State().IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !State().IsRunning(); }, 30.0f));
    Frames(2);
    std::uint32_t coinsAfterFirst = State().GetCoinsEarned();
    // The first drop is not aimed and may hit a missile on its way, so either label is accepted,
    // depending on the lives left.
    EXPECT_EQ(Label(), c.GetBallsRemaining() == 2 ? "x 2" : "x 1");
    EXPECT_EQ(Selector()->GetSelectedObject(), &Marble()) << "aimed again after the run";
    // Three drops straight onto the missiles: the marble is put above one and let go.
    int hits = 2 - c.GetBallsRemaining();
    // A hit made by the first drop is already in the count of hits. The guard ends the loop after
    // 12 drops if the game does not finish.
    for (int guard = 0; guard < 12 && !State().IsLevelComplete(); ++guard) {
        // The left missile is preferred, and the right one is the target while the left is away.
        int side = c.MissileOnSide(R::LEFT_GUTTER) ? R::LEFT_GUTTER : R::RIGHT_GUTTER;
        Missile* m = c.MissileOnSide(side);
        // With both sides empty, an ordinary drop lets a run pass, because missiles come home only
        // by runs ending.
        if (!m) {
            Drop();
            continue;
        }
        // Onto the missile from just above it, past every peg.
        Marble().startX = m->transform().position().x;
        Marble().startY = m->transform().position().y + 0.3f;
        // The new start point takes effect through the reset; it bypasses the handle, which moves
        // the marble only sideways.
        Marble().ResetPosition();
        int before = c.GetBallsRemaining();
        Drop();
        // A drop counts as a hit only if it cost a life, so a marble that misses its target simply
        // costs a turn of the guard.
        if (c.GetBallsRemaining() < before) {
            ++hits;
            EXPECT_EQ(c.MissileOnSide(side), nullptr) << "the missile stays away";
        }
    }
    EXPECT_EQ(hits, 3);
    EXPECT_TRUE(State().IsLevelComplete());
    // The label stops at 0, although the rules count down to -1 on the hit that ends the game.
    EXPECT_EQ(Label(), "x 0");
    EXPECT_FALSE(Marble().object().activeSelf());
    std::uint32_t score = State().GetCoinsEarned();
    EXPECT_GE(score, coinsAfterFirst);
    Frames(60);
    EXPECT_EQ(Store().GetMinigameHiScore(1), score);
}

TEST_F(CoinGutterScene, AllJewelsBringOutTheBigCoinWorthTenWhichBringsTheJewelsBack) {
    MiniGame001Controller& c = Build();
    Frames(5);
    for (auto& ref : State().jewels) {
        level::Jewel* j = ref.get();
        ASSERT_NE(j, nullptr);
        j->ResetCollectable();
        // The jewels are reported to the controller directly, once for each, so the big coin
        // appears without a marble having to reach them.
        c.JewelCollected();
    }
    ASSERT_TRUE(c.BigCoinInPlay());
    // Taken after the jewels and just before the drop, so that the ten at the end can only come
    // from this run.
    std::uint32_t before = State().GetCoinsEarned();
    ASSERT_NE(c.BigCoin(), nullptr);
    EXPECT_EQ(c.BigCoin()->GetMetaId(), R::BIG_COIN);
    engine::Object* big = &c.BigCoin()->object();
    // The marble dropped onto it.
    Marble().startX = big->transform().position().x;
    // Starting 0.4 straight above the big coin keeps the fall short; a detour past other coins
    // would spoil the exact sum.
    Marble().startY = big->transform().position().y + 0.4f;
    Marble().ResetPosition();
    // Starts the run without the Go button, so nothing but the start point set above decides where
    // the marble falls.
    State().Run();
    ASSERT_TRUE(StepUntil([&] { return !c.BigCoinInPlay(); }, 5.0f));
    EXPECT_EQ(State().GetCoinsEarned(), before + 10u);
}

TEST_F(CoinGutterScene, AMarbleThatComesToRestEndsItsDropAtNoCost) {
    MiniGame001Controller& c = Build();
    Frames(10);
    State().Run();
    Frames(3);  // past the push the drop starts with
    // Held where it is, as if wedged: the drop ends a little later and costs nothing.
    Marble().body->SetGravityScale(0.0f);
    Marble().body->SetVelocity({0.0f, 0.0f});
    Frames(30);
    // Standing still must last for a while before it ends the run; a marble that merely pauses for
    // 30 frames goes on.
    EXPECT_TRUE(State().IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !State().IsRunning(); }, 5.0f));
    EXPECT_EQ(c.GetBallsRemaining(), 2);
    EXPECT_FALSE(State().IsLevelComplete());
}

TEST_F(CoinGutterScene, RandomTouchesDragsAndKeysPlayGamesToTheirEndsWithoutLeaks) {
    std::mt19937 random(31);
    runtime->scenes().Register("MiniGame.001", [](engine::World& w) { coin_gutter::BuildCoinGutterScene(w); });
    const KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Space};
    // Short sideways drags anywhere below the header (the handle among them), and keys held
    // for a few frames.
    SoakFigures f = Soak("MiniGame.001", 4.0f, [&] {
        // One call in ten drags, 15 in a hundred hold a key and the rest do nothing, which leaves
        // time for the marble to fall.
        int r = static_cast<int>(random() % 100);
        if (r < 10) {
            Vec2 at{static_cast<float>(random() % 720), static_cast<float>(random() % 1100)};
            input->FingerDown(0, at);
            for (int k = 0; k < 5; ++k) {
                // The remainder runs from 0 to 80, so a step is between -40 and 40. It is cast to
                // int before the 40 is taken off, as an unsigned value below 40 would wrap round
                // to a huge one; the clamp keeps the finger on the 720 wide screen.
                at.x = std::clamp(at.x + static_cast<float>(static_cast<int>(random() % 81) - 40), 0.0f, 720.0f);
                input->FingerMove(0, at);
                Frames(1);
            }
            input->FingerUp(0, at);
        } else if (r < 25) {
            KeyCode k = keys[random() % 3];
            input->KeyDown(k);
            // Between 0 and 9 frames; at 0 the key goes down and up with no frame run in between,
            // which the game has to survive too.
            Frames(static_cast<long>(random() % 10));
            input->KeyUp(k);
        }
    });
    EXPECT_GE(f.games, 2);
    // Equal counts at the second and the last start show that whole games leave nothing behind;
    // the ceiling below limits what a single game may pile up.
    EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
    EXPECT_LT(f.maxObjects, 600);
}

}  // namespace
}  // namespace minigames::test
