#pragma once

#include <functional>
#include <vector>

#include "level/file/level_file.h"

namespace tools {

// The start positions a piece kind can be put down in: two for switches (pointing right or
// left), one for the redirector.
int CyclesOf(const std::string& kind);

// Every placement of exactly `count` pieces the inventory allows, each kind in each of its
// start positions, on every choice of attachment points; stops when `visit` answers false.
void ForEachPlacement(const level::LevelFile& file, int count,
                      const std::function<bool(const std::vector<level::SolutionPiece>&)>& visit);

// How many placements of exactly `count` pieces there are (without running any).
long CountPlacements(const level::LevelFile& file, int count);

}  // namespace tools
