// The card match: its rules as a plain object (dealing, pairs, the move budget, the board
// cleared and dealt again, the end), and the game in its scene played with touches and keys
// from a fixed seed, and under random touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "minigames/card_match/card.h"
#include "minigames/card_match/card_collection.h"
#include "minigames/card_match/card_match_rules.h"
#include "minigames/card_match/card_match_scene.h"
#include "minigames/card_match/card_object.h"
#include "minigames/card_match/mini_game_005_controller.h"
#include "tests/minigames/scene_soak.h"

namespace minigames::test {
namespace {

using card_match::Card;
using card_match::CardCollection;
using card_match::CardFace;
using card_match::CardMatchRules;
using card_match::MiniGame005Controller;
using KeyCode = engine::input::Key;

// Coins are told apart by amount, while the faces made by Of carry the amount 0, which is also the
// key the deal test looks them up under.
CardFace Coin(std::uint32_t amount) { return {CardFace::COIN, amount}; }
CardFace Of(int kind) { return {kind, 0}; }

// A board whose pairs lie side by side: slots 2k and 2k + 1 match. `jewels` puts the jewel
// pair in slots 18, 19.
std::vector<CardFace> PairedBoard(bool jewels = false) {
    // Coins 1 to 5 fill slots 0 to 9 and the four balls slots 10 to 17. The tests lean on this
    // order: slots 0 and 2 hold a one and a two and so always miss, and slots 4 and 5 are the
    // threes.
    std::vector<CardFace> b;
    for (std::uint32_t a = 1; a <= 5; ++a) b.insert(b.end(), {Coin(a), Coin(a)});
    for (int k : {CardFace::YELLOW_BALL, CardFace::RED_BALL, CardFace::BLUE_BALL, CardFace::GREEN_BALL})
        b.insert(b.end(), {Of(k), Of(k)});
    // The jewel pair replaces the chrome pair rather than joining it, so the board has 20 cards
    // either way.
    int last = jewels ? CardFace::JEWEL : CardFace::CHROME_BALL;
    b.insert(b.end(), {Of(last), Of(last)});
    return b;
}

// One move: both cards turned and the reveal waited out; answers the tick that ended it.
CardMatchRules::Tick Move(CardMatchRules& rules, int a, int b) {
    // Both slots must be free to turn, so a caller cannot use Move on paid-out cards or after the
    // end of the game.
    EXPECT_TRUE(rules.Turn(a));
    EXPECT_TRUE(rules.Turn(b));
    // The second is split into two halves to show that the reveal is still running after the
    // first; only the second half's tick carries the result.
    CardMatchRules::Tick tick = rules.Advance(0.5f);
    EXPECT_FALSE(tick.revealEnded) << "the reveal lasts a second";
    return rules.Advance(0.5f);
}

TEST(CardMatchRulesTest, PairsMatchByKindAndCoinsByAmount) {
    struct Case {
        CardFace a, b;
        bool matches;
    } cases[] = {
        {Coin(3), Coin(3), true},  {Coin(3), Coin(4), false},
        {Coin(1), Of(CardFace::YELLOW_BALL), false},
        {Of(CardFace::RED_BALL), Of(CardFace::RED_BALL), true},
        {Of(CardFace::RED_BALL), Of(CardFace::BLUE_BALL), false},
        {Of(CardFace::JEWEL), Of(CardFace::JEWEL), true},
        {Of(CardFace::JEWEL), Of(CardFace::CHROME_BALL), false},
    };
    for (const Case& c : cases) {
        // Each pair is tried in both orders, since a match must not depend on which card was
        // turned first.
        EXPECT_EQ(c.a.Matches(c.b), c.matches) << c.a.kind << "/" << c.a.coinAmount << " " << c.b.kind;
        EXPECT_EQ(c.b.Matches(c.a), c.matches);
    }
}

TEST(CardMatchRulesTest, EveryBoardHoldsTenPairsTheFirstNeverAJewelAndLaterOnesHalfTheTime) {
    // A fixed seed makes the share of jewel boards the same on every run, so the bounds at the end
    // cannot fail by chance.
    engine::Random random(7);
    int jewelBoards = 0;
    const int boards = 400;
    for (int n = 0; n < boards; ++n) {
        // Even rounds deal first boards and odd rounds later ones, 200 of each.
        bool first = n % 2 == 0;
        std::vector<CardFace> board = CardMatchRules::DealBoard(random, first);
        ASSERT_EQ(board.size(), 20u);
        std::map<std::pair<int, std::uint32_t>, int> counts;
        // Counting by kind and amount together keeps the five coins apart. Ten different faces,
        // each found exactly twice, account for all 20 cards.
        for (const CardFace& f : board) ++counts[{f.kind, f.coinAmount}];
        bool jewel = counts.count({CardFace::JEWEL, 0}) > 0;
        EXPECT_EQ(counts.size(), 10u);
        for (const auto& [face, count] : counts) EXPECT_EQ(count, 2) << face.first << "/" << face.second;
        if (first) {
            EXPECT_FALSE(jewel);
        }
        if (!first) jewelBoards += jewel;
        // Exactly one of the two is on a board: chrome when there is no jewel, and no chrome when
        // there is.
        EXPECT_EQ(counts.count({CardFace::CHROME_BALL, 0}) > 0, !jewel);
    }
    // With 200 later boards the limits come to 80 and 120, so 81 to 119 jewel boards pass, around
    // the expected 100.
    EXPECT_GT(jewelBoards, boards / 2 * 40 / 100);
    EXPECT_LT(jewelBoards, boards / 2 * 60 / 100);
}

TEST(CardMatchRulesTest, TheSameSeedDealsTheSameBoardsAndAnotherSeedOthers) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int n = 0; n < 5; ++n) {
        // The generators a and b must be drawn from in step, once a round with the same
        // first-board flag, or their boards would drift apart despite the equal seeds.
        auto x = CardMatchRules::DealBoard(a, n == 0), y = CardMatchRules::DealBoard(b, n == 0),
             z = CardMatchRules::DealBoard(c, n == 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(x[i].kind, y[i].kind);
            EXPECT_EQ(x[i].coinAmount, y[i].coinAmount);
            // Gathered over all five boards, because two seeds may well agree on single slots; one
            // difference anywhere is enough.
            differs |= x[i].kind != z[i].kind || x[i].coinAmount != z[i].coinAmount;
        }
    }
    EXPECT_TRUE(differs);
}

TEST(CardMatchRulesTest, AMoveUsesOneMoveAndAThirdCardWaitsForTheReveal) {
    CardMatchRules rules;
    rules.Start(PairedBoard());
    EXPECT_EQ(rules.attemptsRemaining(), 25);
    EXPECT_TRUE(rules.Turn(0));
    EXPECT_FALSE(rules.Turn(0)) << "the same card twice";
    // The first card costs nothing. The move is taken when the second card turns, as the 24 below
    // shows.
    EXPECT_EQ(rules.attemptsRemaining(), 25);
    EXPECT_TRUE(rules.Turn(2));
    EXPECT_EQ(rules.attemptsRemaining(), 24);
    EXPECT_TRUE(rules.IsRevealInProgress());
    EXPECT_FALSE(rules.Turn(5)) << "a third card during the reveal";
    CardMatchRules::Tick tick = rules.Advance(1.0f);
    EXPECT_TRUE(tick.revealEnded);
    EXPECT_FALSE(tick.matched);
    EXPECT_TRUE(tick.coverAgain);
    // After a miss neither card is pending, so the same two can be turned again; the tests that
    // burn moves on slots 0 and 2 depend on it.
    EXPECT_FALSE(rules.IsPending(0));
    EXPECT_TRUE(rules.CanTurn(0));
    tick = Move(rules, 4, 5);  // the pair of threes
    EXPECT_TRUE(tick.matched);
    // Both coins of the pair pay, 3 + 3.
    EXPECT_EQ(tick.coinsWon, 6u);
    EXPECT_TRUE(rules.IsCollected(4));
    EXPECT_FALSE(rules.CanTurn(5)) << "a paid-out card";
    EXPECT_EQ(rules.matches(), 1);
}

TEST(CardMatchRulesTest, AMismatchOnTheLastMoveStaysFaceUpAndEndsTheGame) {
    CardMatchRules rules;
    rules.Start(PairedBoard());
    // These 24 misses bring the 25 moves down to one, and none of them may report the end.
    for (int n = 0; n < 24; ++n) EXPECT_FALSE(Move(rules, 0, 2).gameOver);
    CardMatchRules::Tick last = Move(rules, 0, 2);
    EXPECT_TRUE(last.gameOver);
    EXPECT_FALSE(last.coverAgain);
    EXPECT_TRUE(rules.IsComplete());
    // The reveal is never closed after the last miss, which is why a turn is refused here. Code
    // that waits for a reveal to end must therefore also look at IsComplete.
    EXPECT_TRUE(rules.IsRevealInProgress()) << "nothing turns after the end";
    EXPECT_FALSE(rules.Turn(4));
    EXPECT_FALSE(rules.Advance(1.0f).gameOver) << "the end is reported once";
}

TEST(CardMatchRulesTest, ClearingTheBoardOnTheLastMoveDealsAgainWithTenMoreMoves) {
    for (bool jewelLast : {false, true}) {
        CardMatchRules rules;
        rules.Start(PairedBoard(jewelLast));
        // The count goes 25 - 15 = 10, and the nine pairs in slots 0 to 17 then leave a single
        // move for slots 18 and 19.
        for (int n = 0; n < 15; ++n) Move(rules, 0, 2);  // 15 misses: 10 moves left
        for (int pair = 0; pair < 9; ++pair) EXPECT_TRUE(Move(rules, 2 * pair, 2 * pair + 1).matched);
        ASSERT_EQ(rules.attemptsRemaining(), 1);
        CardMatchRules::Tick tick = Move(rules, 18, 19);
        EXPECT_TRUE(tick.matched);
        EXPECT_TRUE(tick.boardCleared);
        EXPECT_FALSE(tick.gameOver);
        // A jewel pair adds its five moves in the tick of the match itself, before the ten that
        // come with the new board.
        EXPECT_EQ(tick.movesAdded, jewelLast ? 5 : 0);
        EXPECT_TRUE(rules.IsResetInProgress());
        // The pause before the new deal is cut at 0.4 and 0.6 in total, on either side of half a
        // second.
        EXPECT_FALSE(rules.Advance(0.4f).dealNow);
        tick = rules.Advance(0.2f);
        EXPECT_TRUE(tick.dealNow);
        EXPECT_EQ(tick.movesAdded, 10);
        // The last move brought the count to 0, so it is 0 + 10 after chrome and 0 + 5 + 10 after
        // a jewel.
        EXPECT_EQ(rules.attemptsRemaining(), jewelLast ? 15 : 10);
        // The rules only ask for a new board through dealNow; the caller supplies it. Dealing
        // clears the match count and raises the number of boards, and the moves were already added
        // by the tick.
        rules.Deal(PairedBoard());
        EXPECT_EQ(rules.matches(), 0);
        EXPECT_EQ(rules.boardsDealt(), 2);
        EXPECT_TRUE(rules.CanTurn(0));
    }
}

TEST(CardMatchRulesTest, AJewelPairOnTheLastMoveAddsFiveMovesAndPlayGoesOn) {
    CardMatchRules rules;
    rules.Start(PairedBoard(true));
    for (int n = 0; n < 24; ++n) Move(rules, 0, 2);
    CardMatchRules::Tick tick = Move(rules, 18, 19);
    EXPECT_TRUE(tick.matched);
    EXPECT_EQ(tick.kind, CardFace::JEWEL);
    EXPECT_FALSE(tick.gameOver);
    // The jewel's moves are added before the end is decided: 1 - 1 + 5 = 5, so an empty budget
    // does not stop the game here.
    EXPECT_EQ(rules.attemptsRemaining(), 5);
    EXPECT_TRUE(rules.CanTurn(0));
}

// The game in its scene.
class CardMatchScene : public SoakingFixture {
protected:
    MiniGame005Controller& Build() {
        // The seed must be set before the scene is built and its frames run, since the deal draws
        // from this generator; the play-through below relies on the board it gives.
        runtime->random().Seed(5);
        card_match::BuildCardMatchScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        auto* c = dynamic_cast<MiniGame005Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Press and release fall in separate frames, so that each is seen on its own.
    void Tap(Card& card) {
        engine::Vec2 at = Centre(card.object());
        input->FingerDown(0, at);
        Frames(1);
        input->FingerUp(0, at);
        Frames(1);
    }
    // Both cards by touch, then the reveal waited out.
    void TouchMove(MiniGame005Controller& c, int a, int b) {
        Tap(*c.cardCollection()->CardAt(a));
        Tap(*c.cardCollection()->CardAt(b));
        // After the last miss the reveal stays in progress for good, so without the second
        // condition the final move of a game would run into the time limit.
        ASSERT_TRUE(StepUntil([&] { return !c.rules().IsRevealInProgress() || c.rules().IsComplete(); }, 3.0f));
    }
    // The slot that matches `slot` on the board as dealt.
    static int PartnerOf(const MiniGame005Controller& c, int slot) {
        // Searches the board as the rules hold it, without turning a card, and skips the slot
        // itself, which would always match. The answer is -1 if no slot matches.
        for (int k = 0; k < CardMatchRules::NUM_CARDS; ++k)
            if (k != slot && c.rules().Face(k).Matches(c.rules().Face(slot))) return k;
        return -1;
    }
    std::string MovesLabel() { return FindMarblesLabel(runtime->world())->text(); }
};

TEST_F(CardMatchScene, DealsTwentyCardsFaceDownWithTwentyFiveMoves) {
    MiniGame005Controller& c = Build();
    ASSERT_NE(c.cardCollection(), nullptr);
    const auto& cards = c.cardCollection()->CurrentCards();
    ASSERT_EQ(cards.size(), 20u);
    EXPECT_EQ(MovesLabel(), "Moves: 25");
    for (Card* card : cards) {
        // For the inner card, shown means face down: the last miss at the end of a game is checked
        // as face up by IsShown being false.
        EXPECT_TRUE(card->card->IsShown());
        EXPECT_TRUE(card->button->interactable());
        EXPECT_EQ(card->face.kind, c.rules().Face(card->slot).kind);
        if (card->isCoin) {
            engine::Object* coins[5] = {card->oneCoin, card->twoCoin, card->threeCoin, card->fourCoin, card->fiveCoin};
            // Just one of the five coin pictures is on, the one at index amount - 1: a three
            // lights only index 2.
            for (std::uint32_t k = 0; k < 5; ++k) EXPECT_EQ(coins[k]->activeSelf(), k + 1 == card->GetCoinAmount());
        }
    }
    // The grid lays the cards out four across, in dealing order, none over another.
    for (int i = 0; i + 1 < 20; ++i) {
        engine::Vec2 a = Centre(cards[static_cast<std::size_t>(i)]->object());
        engine::Vec2 b = Centre(cards[static_cast<std::size_t>(i + 1)]->object());
        // When i + 1 is a multiple of 4, as in the step from card 3 to card 4, the next card
        // starts a new row and must lie lower; y grows upwards. Otherwise it must lie to the
        // right.
        if ((i + 1) % 4 == 0) {
            EXPECT_LT(b.y, a.y - 10.0f);
        } else {
            EXPECT_GT(b.x, a.x + 10.0f);
        }
    }
}

TEST_F(CardMatchScene, PlayedByTouchFromAFixedSeedClearsABoardThenRunsOutOfMoves) {
    MiniGame005Controller& c = Build();
    Frames(2);
    const std::uint32_t coinsBefore = Global().GetRuns();
    std::vector<bool> done(20, false);
    int moves = 0;
    for (int slot = 0; slot < 20; ++slot) {
        // The partner of an earlier slot has already been paid out with it, so each pair is played
        // once and the board takes ten moves.
        if (done[static_cast<std::size_t>(slot)]) continue;
        int partner = PartnerOf(c, slot);
        ASSERT_GE(partner, 0);
        done[static_cast<std::size_t>(slot)] = done[static_cast<std::size_t>(partner)] = true;
        // The log is emptied before each move, so that a count of 1 refers to this pair alone.
        level::SoundLog::Clear();
        TouchMove(c, slot, partner);
        ++moves;
        EXPECT_TRUE(c.cardCollection()->CardAt(slot)->IsPrizeCollected());
        const char* clip = c.rules().Face(slot).kind == CardFace::COIN ? "coinCollect" : "matchComplete";
        EXPECT_EQ(level::SoundLog::Count(clip), 1) << clip;
    }
    // Twice the sum of 1 to 5.
    EXPECT_EQ(State().GetCoinsEarned(), 30u) << "every coin pair pays both its amounts";
    EXPECT_EQ(MovesLabel(), "Moves: 15");
    // Half a second later a new board, ten more moves and the notice of them.
    ASSERT_TRUE(StepUntil([&] { return c.rules().boardsDealt() == 2; }, 1.0f));
    Frames(2);
    // 15 moves left plus the ten for the new board.
    EXPECT_EQ(MovesLabel(), "Moves: 25");
    EXPECT_TRUE(c.IsChancesAddedShown());
    EXPECT_EQ(c.chancesAddedText->text(), "+10");
    EXPECT_EQ(c.cardCollection()->CurrentCards().size(), 20u);
    // Now misses only, all the way to the end.
    int first = 0, second = 1;
    while (c.rules().Face(first).Matches(c.rules().Face(second))) ++second;
    // The second slot is the first one after slot 0 that does not match it, so every move from
    // here is a miss and the count falls by one until the game ends.
    while (!State().IsLevelComplete()) {
        ASSERT_GT(c.rules().attemptsRemaining(), 0);
        TouchMove(c, first, second);
        ++moves;
    }
    // Ten moves for the first board and 25 misses on the second.
    EXPECT_EQ(moves, 35);
    EXPECT_EQ(MovesLabel(), "Moves: 0");
    EXPECT_FALSE(c.cardCollection()->CardAt(first)->card->IsShown()) << "the last miss stays face up";
    for (Card* card : c.cardCollection()->CurrentCards()) {
        Frames(1);
        EXPECT_FALSE(card->button->interactable());
    }
    Frames(60);
    // Only the first board paid anything; the misses on the second add no coins, so the total
    // stays at 30.
    EXPECT_EQ(Global().GetRuns(), coinsBefore + 30u);
    EXPECT_EQ(Store().GetMinigameHiScore(5), 30u);
}

TEST_F(CardMatchScene, TheArrowsMoveTheHighlightAndSpaceTurnsTheCard) {
    MiniGame005Controller& c = Build();
    CardCollection& grid = *c.cardCollection();
    EXPECT_FALSE(grid.highlight->activeSelf());
    Press(KeyCode::Right);
    Press(KeyCode::Right);
    Press(KeyCode::Down);
    EXPECT_TRUE(grid.highlight->activeSelf());
    // The highlight starts from slot 0 and a row has four cards: 0, 1, 2, then down one row to 2 +
    // 4 = 6.
    EXPECT_EQ(grid.HighlightedSlot(), 6);
    Press(KeyCode::Left);
    Press(KeyCode::Left);
    Press(KeyCode::Left);  // stops at the edge
    Press(KeyCode::Up);
    // From 6 it goes to 5 and 4, the third press changes nothing at the left edge, and Up leads
    // from 4 to 0.
    EXPECT_EQ(grid.HighlightedSlot(), 0);
    Press(KeyCode::Space);
    EXPECT_EQ(c.rules().card1(), 0);
    Press(KeyCode::Right);
    Press(KeyCode::Space);
    EXPECT_EQ(c.rules().card2(), 1);
    EXPECT_EQ(MovesLabel(), "Moves: 24");
}

TEST_F(CardMatchScene, RandomTouchesAndKeysPlayGamesToTheirEndsWithoutLeaks) {
    // The touches come from a generator of their own with a fixed seed, apart from the runtime's.
    // The standard fixes what mt19937 yields, so a failing run can be repeated.
    std::mt19937 random(21);
    runtime->scenes().Register("MiniGame.005", [](engine::World& w) { card_match::BuildCardMatchScene(w); });
    const KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Space};
    // Touches anywhere below the header, often on a card; now and then a key.
    SoakFigures f = Soak("MiniGame.005", 4.0f, [&] {
        // Four calls in ten touch, one in ten presses a key and the other half do nothing.
        int r = static_cast<int>(random() % 100);
        if (r < 40) {
            engine::Vec2 at{static_cast<float>(random() % 720), static_cast<float>(random() % 1100)};
            input->FingerDown(0, at);
            Frames(1);
            input->FingerUp(0, at);
        } else if (r < 50) {
            KeyCode k = keys[random() % 5];
            input->KeyDown(k);
            Frames(1);
            input->KeyUp(k);
        }
    });
    EXPECT_GE(f.games, 2);
    // The comparison starts from the second start, so objects that came to stay during the first
    // game do not count as growth, while anything left behind by later games does.
    EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
    // Catches a pile-up within a game, which would not show in the counts taken at the starts.
    EXPECT_LT(f.maxObjects, f.objectsAtSecondStart * 2);
}

}  // namespace
}  // namespace minigames::test
