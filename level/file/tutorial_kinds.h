#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/file/level_file.h"

namespace level {

// The kinds of a level that a tutorial window may teach, as NewKindTutorials() names them:
// its machine parts' types, the pieces its tray hands out, "Switch.TwoSided.Fixed" for a
// two-sided switch built into the machine and "TwoCups" when it has cups of both colours.
std::vector<std::string> TutorialKindsOf(const LevelFile& file);

// For each level number, the kinds no level of a smaller number has (levels in number order,
// whatever order the files come in).
std::map<int, std::vector<std::string>> FirstAppearances(const std::vector<LevelFile>& files);

// The side the stored solution leaves the level's first two-sided switch pointing to: left
// after an odd number of turns. False when the solution has none.
bool SolutionPointsLeft(const LevelFile& file);

}  // namespace level
