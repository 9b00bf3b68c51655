/*
 * Runs the game as a small state machine over slot numbers, with no access to cards or screen.
 * Turn records the first and second card of a move, and the second one starts the reveal. Advance
 * is then called with the frame time: it settles the pair when the reveal ends, or counts down the
 * pause after a cleared board. Its Tick tells the caller what happened, and when dealNow is set
 * the caller has to pass a new board to Deal.
 */
#include "minigames/card_match/card_match_rules.h"

#include <utility>

#include "engine/core/random.h"

namespace minigames::card_match {

bool CardFace::Matches(const CardFace& other) const {
    if (kind != other.kind) return false;
    return kind != COIN || coinAmount == other.coinAmount;
}

std::vector<CardFace> CardMatchRules::DealBoard(engine::Random& random, bool firstDeal) {
    std::vector<int> deck(10, CardFace::COIN);
    for (int kind : {CardFace::YELLOW_BALL, CardFace::RED_BALL, CardFace::BLUE_BALL, CardFace::GREEN_BALL,
                     CardFace::CHROME_BALL}) {
        deck.push_back(kind);
        deck.push_back(kind);
    }
    // The first deal skips the toss without drawing a random number, so firstDeal also shifts the
    // later draws of a fixed seed.
    if (!firstDeal && random.Value() < 0.5f) {
        // The chrome pair was pushed last, so the two final entries are the ones replaced; this
        // has to precede the draws that shrink the deck.
        deck[deck.size() - 1] = CardFace::JEWEL;
        deck[deck.size() - 2] = CardFace::JEWEL;
    }
    std::vector<std::uint32_t> amounts{1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    std::vector<CardFace> board;
    board.reserve(NUM_CARDS);
    while (!deck.empty()) {
        auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(deck.size())));
        CardFace face;
        face.kind = deck[pick];
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(pick));
        if (face.kind == CardFace::COIN) {
            // The ten amounts match the ten coin cards in the deck, so the list cannot run empty
            // before the last coin is drawn.
            auto a = static_cast<std::size_t>(random.Range(0, static_cast<int>(amounts.size())));
            face.coinAmount = amounts[a];
            amounts.erase(amounts.begin() + static_cast<std::ptrdiff_t>(a));
        }
        board.push_back(face);
    }
    return board;
}

void CardMatchRules::Start(std::vector<CardFace> board) {
    card1_ = card2_ = -1;
    revealInProgress_ = resetInProgress_ = complete_ = false;
    timer_ = resetTimer_ = 0.0f;
    attemptsRemaining_ = NUM_STARTING_MOVES;
    boardsDealt_ = 0;
    Deal(std::move(board));
}

// Leaves the move budget and the cards of a move alone; Advance asks for a deal only after a move
// has been settled and both are back at -1.
void CardMatchRules::Deal(std::vector<CardFace> board) {
    faces_ = std::move(board);
    pending_.assign(faces_.size(), false);
    collected_.assign(faces_.size(), false);
    matches_ = 0;
    ++boardsDealt_;
}

const CardFace& CardMatchRules::Face(int slot) const {
    static const CardFace none{};
    return InRange(slot) ? faces_[static_cast<std::size_t>(slot)] : none;
}

bool CardMatchRules::IsPending(int slot) const {
    return InRange(slot) && pending_[static_cast<std::size_t>(slot)];
}

bool CardMatchRules::IsCollected(int slot) const {
    return InRange(slot) && collected_[static_cast<std::size_t>(slot)];
}

bool CardMatchRules::CanTurn(int slot) const {
    return InRange(slot) && !IsRevealInProgress() && !resetInProgress_ && !IsPending(slot) && !IsCollected(slot);
}

bool CardMatchRules::Turn(int slot) {
    if (!CanTurn(slot)) return false;
    pending_[static_cast<std::size_t>(slot)] = true;
    if (card1_ < 0) {
        card1_ = slot;
    } else {
        card2_ = slot;
        timer_ = 0.0f;
        revealInProgress_ = true;
        // A move is paid for here, when its second card turns; the first card costs nothing.
        --attemptsRemaining_;
    }
    return true;
}

CardMatchRules::Tick CardMatchRules::Advance(float frameSeconds) {
    Tick tick;
    if (revealInProgress_) {
        timer_ += frameSeconds;
        if (timer_ < REVEAL_SECONDS) return tick;
        revealInProgress_ = false;
        tick.revealEnded = true;
        tick.first = card1_;
        tick.second = card2_;
        pending_[static_cast<std::size_t>(card1_)] = pending_[static_cast<std::size_t>(card2_)] = false;
        const CardFace& a = Face(card1_);
        const CardFace& b = Face(card2_);
        if (a.Matches(b)) {
            tick.matched = true;
            tick.kind = a.kind;
            ++matches_;
            collected_[static_cast<std::size_t>(card1_)] = collected_[static_cast<std::size_t>(card2_)] = true;
            if (a.kind == CardFace::COIN) tick.coinsWon = a.coinAmount + b.coinAmount;
            // Moves are added before the end of the game is tested, so a jewel pair found on the
            // last move leaves 0 + 5 = 5 and play goes on.
            if (a.kind == CardFace::JEWEL) {
                attemptsRemaining_ += NUM_MOVES_ADDED_FROM_JEWEL_MATCH;
                tick.movesAdded = NUM_MOVES_ADDED_FROM_JEWEL_MATCH;
            }
            if (matches_ >= NUM_PAIRS) {
                resetInProgress_ = true;
                resetTimer_ = RESET_SECONDS;
                tick.boardCleared = true;
            }
        } else {
            // The last move's mismatch stays face up at the end of the game.
            tick.coverAgain = attemptsRemaining_ > 0;
        }
        card1_ = card2_ = -1;
        // A board cleared with the last move does not end the game: the pending reset blocks it,
        // and the pause then adds ten moves.
        if (attemptsRemaining_ <= 0 && !resetInProgress_ && !complete_) {
            complete_ = true;
            tick.gameOver = true;
        }
    } else if (resetInProgress_) {
        resetTimer_ -= frameSeconds;
        if (resetTimer_ < 0.0f) {
            resetInProgress_ = false;
            attemptsRemaining_ += NUM_MOVES_ADDED_AFTER_CLEAR;
            tick.dealNow = true;
            tick.movesAdded = NUM_MOVES_ADDED_AFTER_CLEAR;
        }
    }
    return tick;
}

}  // namespace minigames::card_match
