/*
 * Shows on one seat what the rules say it holds, and turns a cell into a position and a position
 * into a hit test.
 */
#include "daily/scenes/hop_seat.h"

#include "daily/boards/hop_board.h"
#include "daily/scenes/hop_ball.h"
#include "daily/scenes/shrink_away.h"
#include "engine/core/object.h"

namespace daily {

engine::Vec2 HopSeat::Position(BoardCell seat) {
    // Row 0, column 4 gives (0.5, 0.5); row 2, column 2 is the origin.
    return {(static_cast<float>(seat.col) - 2.0f) * SPACING,
            (2.0f - static_cast<float>(seat.row)) * SPACING};
}

void HopSeat::ShowContent(int content) {
    if (marble) marble->SetActive(content == HopBoard::SEAT_MARBLE);
    // A lifted marble is put back before its seat shows something else.
    if (ball && ball->IsLifted() && content != HopBoard::SEAT_MARBLE) ball->Return();
    // A coin shrinking away finishes first (it switches itself off).
    const bool coinLeaving = coinScaleToZero && coinScaleToZero->IsPlaying();
    if (coin && !coinLeaving) coin->SetActive(content == HopBoard::SEAT_COIN);
}

void HopSeat::MarbleCollected() {
    if (marble) marble->SetActive(false);
    if (ballCollectedAnimation) ballCollectedAnimation->Play();
}

void HopSeat::CoinCollected() {
    if (coinScaleToZero) coinScaleToZero->Play();
}

void HopSeat::ShowSeatTarget(bool shown) {
    if (seatTarget) seatTarget->SetActive(shown);
}

void HopSeat::ShowPointer(bool shown) {
    if (pointer) pointer->SetActive(shown);
}

bool HopSeat::Covers(engine::Vec2 world) const {
    const engine::Vec2 d = world - Position(Cell());
    constexpr float HALF = SPACING * 0.5f;
    // One edge of each axis is open, so a point on the border of two seats belongs to just one.
    return d.x > -HALF && d.x <= HALF && d.y > -HALF && d.y <= HALF;
}

}  // namespace daily
