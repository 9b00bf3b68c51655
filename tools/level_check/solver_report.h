#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "level/file/level_file.h"
#include "level/file/level_run.h"

namespace tools {

// Runs one placement of pieces (Go pressed as soon as they have turned) and stops as soon as
// the outcome is settled: the level completed, the run ran out, or nothing can change any more
// (every marble sunk or fallen out of the machine, or, in a machine with no spinner or step,
// every marble at rest for a while after the last platform started). A settled run that did not
// complete would not have completed later, so the answer equals that of the full run.
level::LevelRunResult RunPlacement(const level::LevelFile& file,
                                   const std::vector<level::SolutionPiece>& pieces);

// What every placement of a level's inventory does: each attachment point empty or holding any
// offered piece in each of its start positions, up to the inventory's counts. Placements are
// tried by number of pieces, fewest first; when there are more than `budget`, only the first
// `budget` are run and the report says so.
struct SolverReport {
    std::string file;
    std::string scene;
    std::string error;
    int levelNum = 0;
    int points = 0;
    int twoSided = 0, oneSided = 0, redirectors = 0;
    int goal = 0;
    long placements = 0;  // all there are
    long tried = 0;       // run (all of them unless bounded)
    long solving = 0;     // of those tried, how many complete the level
    int fewest = -1;      // the fewest pieces of a solving placement (-1: none found)
    // A placement with one piece more than the goal completes (earning two stars), and how
    // many such placements there are.
    long solvingWithGoalPlusOne = 0;
    bool bounded = false;
    // Placements of exactly n pieces that solve, by n.
    std::vector<long> solvingByCount;

    double SolvingShare() const {
        return tried > 0 ? static_cast<double>(solving) / static_cast<double>(tried) : 0.0;
    }
};

SolverReport ReportLevel(const std::filesystem::path& file, long budget);

// The table: a header line and one row per level.
std::string FormatReportHeader();
std::string FormatReportRow(const SolverReport& report);

}  // namespace tools
