#pragma once

#include "daily/boards/board_event.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
}

namespace daily {

class HopBall;
class ShrinkAway;

// One of the 25 seats of the peg-jump board: its picture, and above it what the seat holds
// (a marble, with its HopBall, or a coin), the highlight of a legal landing while a marble is
// carried, the tutorial's pointer, and the little animations of a jumped marble or coin
// leaving it. The board's rules say what the seat holds; the seat only shows it.
class HopSeat : public engine::Component {
public:
    // World units between seat centres; the board is centred on the origin.
    static constexpr float SPACING = 0.25f;
    // World position of seat (row, col): row 0 at the top, column 0 at the left.
    static engine::Vec2 Position(BoardCell seat);

    engine::Object* marble = nullptr;
    engine::Object* coin = nullptr;
    engine::Object* seatTarget = nullptr;
    engine::Object* pointer = nullptr;
    ShrinkAway* ballCollectedAnimation = nullptr;
    ShrinkAway* coinScaleToZero = nullptr;
    HopBall* ball = nullptr;
    int row = 0;
    int col = 0;

    BoardCell Cell() const { return {row, col}; }
    // Shows the content (HopBoard::SEAT_EMPTY, SEAT_MARBLE or SEAT_COIN) at once.
    void ShowContent(int content);
    // The marble on this seat was jumped over: it goes with its animation.
    void MarbleCollected();
    // The coin goes, shrinking away (jumped, or cleared with its trail).
    void CoinCollected();
    void ShowSeatTarget(bool shown);
    void ShowPointer(bool shown);
    // The finger at `world` is over this seat's landing area.
    bool Covers(engine::Vec2 world) const;
};

}  // namespace daily
