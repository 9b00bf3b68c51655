/*
 * Builds the jump table once, on the first call, by trying eight directions from each cell and
 * keeping the jumps that land on the board.
 */
#include "daily/generator/peg_jumps.h"

namespace daily {

const std::array<PegJump, PegJumps::COUNT>& PegJumps::All() {
    static const std::array<PegJump, COUNT> jumps = [] {
        std::array<PegJump, COUNT> all{};
        int n = 0;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int toRow = row + 2 * dr, toCol = col + 2 * dc;
                        // Testing the landing cell is enough, because the cell jumped over lies
                        // midway between two cells on the board.
                        if ((dr == 0 && dc == 0) || toRow < 0 || toRow > 4 || toCol < 0 ||
                            toCol > 4) {
                            continue;
                        }
                        // 30 horizontal, 30 vertical and 36 diagonal jumps fill the 96 slots
                        // exactly.
                        all[static_cast<std::size_t>(n++)] = {
                            1u << (5 * row + col), 1u << (5 * (row + dr) + col + dc),
                            1u << (5 * toRow + toCol)};
                    }
                }
            }
        }
        return all;
    }();
    return jumps;
}

}  // namespace daily
