#pragma once

#include <array>
#include <cstdint>

namespace daily {

// Every jump of the 5 x 5 peg-jump board as bit masks over cells k = 5 * row + col: a marble
// on `from` jumps the piece on `over` and lands on the empty `to`. Eight directions; 96 jumps.
struct PegJump {
    std::uint32_t from;
    std::uint32_t over;
    std::uint32_t to;
};

class PegJumps {
public:
    static constexpr int CELLS = 25;
    static constexpr int COUNT = 96;
    static const std::array<PegJump, COUNT>& All();

    // The jump applies to `mask`: marbles on from and over, none on to.
    static bool Applies(const PegJump& jump, std::uint32_t mask) {
        return (mask & (jump.from | jump.over)) == (jump.from | jump.over) && !(mask & jump.to);
    }
    // The position after the jump.
    static std::uint32_t Apply(const PegJump& jump, std::uint32_t mask) {
        return mask ^ (jump.from | jump.over | jump.to);
    }
    // The jump played backwards applies: a marble on to, none on from and over.
    static bool Unapplies(const PegJump& jump, std::uint32_t mask) {
        return (mask & jump.to) && !(mask & (jump.from | jump.over));
    }
};

}  // namespace daily
