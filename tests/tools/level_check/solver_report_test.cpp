// The solver report: how placements are counted, that a run stopped once settled answers as the
// full run does, and the figures it gives for shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "level/file/level_file.h"
#include "level/file/level_run.h"
#include "tools/level_check/level_checker.h"
#include "tools/level_check/placements.h"
#include "tools/level_check/solver_report.h"

namespace tools {
namespace {

std::filesystem::path LevelPath(const std::string& scene) {
    return std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "content" / "levels" / (scene + ".json");
}

level::LevelFile Load(const std::string& scene) {
    std::string error;
    auto file = level::LoadLevelFile(LevelPath(scene), &error);
    EXPECT_TRUE(file.has_value()) << error;
    return file.value_or(level::LevelFile{});
}

level::LevelFile WithInventory(int points, int twoSided, int oneSided, int redirectors) {
    level::LevelFile f;
    for (int i = 0; i < points; ++i) f.attachments.push_back({0.3f * static_cast<float>(i), 0.0f});
    f.initialTwoSidedSwitchCount = twoSided;
    f.initialOneSidedSwitchCount = oneSided;
    f.initialRedirectorCount = redirectors;
    return f;
}

TEST(Placements, AreCountedByPiecesStartPositionsAndPoints) {
    struct Case {
        const char* name;
        int points, twoSided, oneSided, redirectors;
        std::vector<long> byCount;  // placements of 0, 1, 2, ... pieces
    };
    // Each switch lies in two start positions, a redirector in one; each point holds at most
    // one piece. Three points with two switches and a redirector: one empty machine; 3 x (2 + 1)
    // single pieces; 3 pairs of points x (2 x 2 + 2 + 2); 3 places for the redirector x 2 x 2.
    const Case cases[] = {
        {"one point, one switch", 1, 1, 0, 0, {1, 2}},
        {"three points, two switches, a redirector", 3, 2, 0, 1, {1, 9, 24, 12}},
        {"more pieces than points", 2, 3, 0, 0, {1, 4, 4, 0}},
        {"one of each kind on two points", 2, 1, 1, 1, {1, 10, 16}},
        {"no pieces", 4, 0, 0, 0, {1, 0}},
    };
    for (const Case& c : cases) {
        level::LevelFile f = WithInventory(c.points, c.twoSided, c.oneSided, c.redirectors);
        for (std::size_t n = 0; n < c.byCount.size(); ++n) {
            EXPECT_EQ(CountPlacements(f, static_cast<int>(n)), c.byCount[n]) << c.name << ", " << n;
        }
    }
}

TEST(Placements, NeverUseAPointTwiceOrMorePiecesThanOffered) {
    level::LevelFile f = WithInventory(4, 2, 0, 1);
    for (int count = 0; count <= 3; ++count) {
        ForEachPlacement(f, count, [&](const std::vector<level::SolutionPiece>& pieces) {
            std::vector<int> used;
            int redirectors = 0;
            for (const auto& p : pieces) {
                EXPECT_EQ(std::count(used.begin(), used.end(), p.attachment), 0);
                used.push_back(p.attachment);
                if (p.piece == "Redirector") {
                    ++redirectors;
                    EXPECT_EQ(p.cycles, 0);
                }
            }
            EXPECT_LE(redirectors, 1);
            EXPECT_EQ(static_cast<int>(pieces.size()), count);
            return true;
        });
    }
}

// Stopping a run once nothing can change any more must not change its answer: every
// placement of a shipped level (a moving lid among them) completes exactly when the full run
// does, and the failing ones stop well before the run's end.
TEST(SettledRuns, AnswerAsTheFullRunDoes) {
    for (const char* scene : {"Level.013", "Level.019"}) {
        level::LevelFile file = Load(scene);
        int stoppedEarly = 0, placements = 0;
        for (int count = 0; count <= file.InventoryCount(); ++count) {
            ForEachPlacement(file, count, [&](const std::vector<level::SolutionPiece>& pieces) {
                level::LevelRunResult quick = RunPlacement(file, pieces);
                auto runtime = FreshCheckRuntime();
                level::LevelRunOptions full;
                full.pieces = &pieces;
                level::LevelRunResult whole = level::RunLevel(*runtime, file, full);
                EXPECT_EQ(quick.completed, whole.completed) << scene << " placement " << placements;
                if (!quick.completed && quick.runSeconds < file.maxRunSeconds - 1.0f) ++stoppedEarly;
                ++placements;
                return true;
            });
        }
        EXPECT_GT(stoppedEarly, placements / 2) << scene;
    }
}

TEST(SolverReport, FiguresOfShippedLevels) {
    // Level 1: one point, one switch: empty, pointing right, pointing left; only one solves.
    SolverReport one = ReportLevel(LevelPath("Level.001"), 1000);
    EXPECT_TRUE(one.error.empty()) << one.error;
    EXPECT_EQ(one.placements, 3);
    EXPECT_EQ(one.tried, 3);
    EXPECT_EQ(one.solving, 1);
    EXPECT_EQ(one.fewest, 1);
    EXPECT_EQ(one.solvingWithGoalPlusOne, 0);
    EXPECT_FALSE(one.bounded);
    // Level 20: three points, two switches and a redirector; the goal is two pieces and a third
    // on a point the marble never reaches still solves (two stars).
    SolverReport twenty = ReportLevel(LevelPath("Level.020"), 1000);
    EXPECT_EQ(twenty.placements, 46);
    EXPECT_EQ(twenty.fewest, 2);
    EXPECT_GT(twenty.solvingWithGoalPlusOne, 0);
    EXPECT_EQ(twenty.solvingByCount[0] + twenty.solvingByCount[1], 0);
    EXPECT_LT(twenty.SolvingShare(), 0.25);
}

TEST(SolverReport, ABudgetBoundsTheRunsFewestPiecesFirst) {
    SolverReport r = ReportLevel(LevelPath("Level.020"), 10);
    EXPECT_TRUE(r.bounded);
    EXPECT_EQ(r.placements, 46);
    // The empty machine and all nine single pieces: none of them solves.
    EXPECT_EQ(r.tried, 10);
    EXPECT_EQ(r.solving, 0);
    EXPECT_EQ(r.fewest, -1);
    EXPECT_NE(FormatReportRow(r).find("10*"), std::string::npos) << FormatReportRow(r);
}

}  // namespace
}  // namespace tools
