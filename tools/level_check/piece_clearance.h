#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/file/level_file.h"

namespace engine {
class Runtime;
}

namespace tools {

// A piece of the inventory that, dropped on an attachment point in one of its start
// positions, runs through a solid part of the machine.
struct PieceOverlap {
    int attachment = 0;
    std::string piece;  // the inventory name
    int cycles = 0;     // turns from its first start position
    std::string part;   // "Wall 3 from (-0.57, 1.51) to (-0.57, 2.36)"
};

// How deep (world units) a piece may run into a part: a piece whose end rests on a plank's
// end or against a wall touches it; one that lies over a plank's end or crosses a plank goes
// deeper.
constexpr float PIECE_OVERLAP_TOLERANCE = 0.005f;

// The player may drop any piece the level offers on any attachment point, so each of them
// must have room there. Places every inventory kind on every point, alone, in each of its
// start positions (both sides of a switch), and lists the solid parts of the machine the
// piece runs into deeper than PIECE_OVERLAP_TOLERANCE: planks, walls, cups, pegs and moving
// parts in their start poses; not triggers, marbles or the points themselves. Each case runs
// in its own fresh runtime from makeRuntime.
std::vector<PieceOverlap> FindPieceOverlaps(
    const level::LevelFile& file,
    const std::function<std::unique_ptr<engine::Runtime>()>& makeRuntime);

// "Switch.TwoSided turned on point 1 runs into Wall 3 from (...) to (...)".
std::string DescribeOverlap(const PieceOverlap& overlap);

}  // namespace tools
