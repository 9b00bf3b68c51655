#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace minigames::card_match {

// What a card hides. Coin cards carry an amount of 1 to 5; the others a marble colour or the
// jewel.
struct CardFace {
    static constexpr int COIN = 0, YELLOW_BALL = 1, RED_BALL = 2, BLUE_BALL = 3, GREEN_BALL = 4,
                         CHROME_BALL = 5, JEWEL = 6;
    int kind = COIN;
    std::uint32_t coinAmount = 0;  // 1..5 for coin cards, 0 otherwise

    // Two coin cards of equal amounts, two jewels, or two marbles of one colour.
    bool Matches(const CardFace& other) const;
};

// The rules of the card match (minigame 5) over twenty card slots, without any scene: the
// move budget, the one-second reveal of a move's two cards, the pairs found on the board, the
// half-second pause before a cleared board is dealt again, and the end of the game. The
// controller turns what Advance reports into covers, sounds, score and labels.
class CardMatchRules {
public:
    static constexpr int NUM_CARDS = 20;
    static constexpr int NUM_PAIRS = NUM_CARDS / 2;
    static constexpr int NUM_STARTING_MOVES = 25;
    static constexpr int NUM_MOVES_ADDED_AFTER_CLEAR = 10;
    static constexpr int NUM_MOVES_ADDED_FROM_JEWEL_MATCH = 5;
    static constexpr float REVEAL_SECONDS = 1.0f;
    static constexpr float RESET_SECONDS = 0.5f;

    // One board in dealing order: ten coin cards (1, 1, 2, 2 .. 5, 5 in random order), two of
    // each marble colour, and from the second board on, on a coin toss, a jewel pair instead of
    // the chrome pair; the deck list is drawn from uniformly, slot after slot.
    static std::vector<CardFace> DealBoard(engine::Random& random, bool firstDeal);

    // What one frame's Advance did.
    struct Tick {
        bool revealEnded = false;
        int first = -1, second = -1;  // the slots of the move that ended
        bool matched = false;
        int kind = CardFace::COIN;   // of the matched pair
        std::uint32_t coinsWon = 0;  // both amounts of a coin pair
        bool coverAgain = false;     // a mismatch with moves left: both go face down
        bool boardCleared = false;   // the tenth pair: a new board comes after the pause
        bool dealNow = false;        // the pause is over: deal (Deal) and add the moves
        int movesAdded = 0;          // by a jewel pair or a new board
        bool gameOver = false;       // no move left: the game ends (reported once)
    };

    // A new game: 25 moves, nothing turned, then the given board.
    void Start(std::vector<CardFace> board);
    // Lays out a new board: every slot face down, no pair found.
    void Deal(std::vector<CardFace> board);

    // Turns the card in `slot` when it may be turned: no reveal running, the game not over, the
    // card neither turned in this move nor paid out. The second card of a move starts the
    // reveal and uses one move. Answers whether the card turned.
    bool Turn(int slot);
    Tick Advance(float frameSeconds);

    bool CanTurn(int slot) const;
    // True while a move's two cards are shown, and once the game is over.
    bool IsRevealInProgress() const { return revealInProgress_ || complete_; }
    bool IsResetInProgress() const { return resetInProgress_; }
    bool IsComplete() const { return complete_; }
    int attemptsRemaining() const { return attemptsRemaining_; }
    int matches() const { return matches_; }
    int card1() const { return card1_; }
    int card2() const { return card2_; }
    int boardsDealt() const { return boardsDealt_; }
    const CardFace& Face(int slot) const;
    bool IsPending(int slot) const;
    bool IsCollected(int slot) const;

private:
    bool InRange(int slot) const { return slot >= 0 && slot < static_cast<int>(faces_.size()); }

    std::vector<CardFace> faces_;
    std::vector<bool> pending_, collected_;
    int card1_ = -1, card2_ = -1;
    bool revealInProgress_ = false;
    float timer_ = 0.0f;
    bool resetInProgress_ = false;
    float resetTimer_ = 0.0f;
    int matches_ = 0;
    int attemptsRemaining_ = NUM_STARTING_MOVES;
    bool complete_ = false;
    int boardsDealt_ = 0;
};

}  // namespace minigames::card_match
