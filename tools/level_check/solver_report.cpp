/*
 * Runs a level's piece placements headlessly and tallies which of them complete it. ReportLevel
 * loads the file, counts the placements, then runs them from no pieces upwards until the budget is
 * spent. Each goes through RunPlacement, which starts a fresh runtime and lets a SettleWatch end
 * the run early. The formatters turn the finished report into table text.
 */
#include "tools/level_check/solver_report.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "level/parts/ball.h"
#include "level/rules/level_state.h"
#include "level/parts/platform.h"
#include "level/parts/spawn_ball.h"
#include "tools/level_check/level_checker.h"
#include "tools/level_check/placements.h"

namespace tools {

namespace {

using level::LevelFile;
using level::SolutionPiece;

// Below this speed (units per second) a marble counts as resting.
constexpr float REST_SPEED = 0.02f;
// How long everything must rest (after the last platform started) before the run is settled.
constexpr float REST_SECONDS = 2.0f;
// How far below the always-shown area a marble has left the machine for good.
constexpr float FALLEN_BELOW = 0.5f;

// Parts of these types may set a resting marble moving again, so where one is present, rest alone
// does not settle a run.
bool HasMovingMachinery(const LevelFile& file) {
    return std::any_of(file.parts.begin(), file.parts.end(), [](const level::PartSpec& p) {
        return p.type == "Step" || p.type == "Plus";
    });
}

// Decides, frame by frame, when a run can no longer change its outcome.
class SettleWatch {
public:
    // The floor is the area's bottom edge less the margin: a centre at y 0 and a height of 10 put
    // it at -5.5.
    explicit SettleWatch(const LevelFile& file)
        : restAllowed_(!HasMovingMachinery(file)),
          floor_(file.minimumAreaCenter.y - file.minimumAreaSize.y * 0.5f - FALLEN_BELOW) {}

    // Remembers the time of the last change between calls, so one watch serves one run and has to
    // see its frames in order.
    bool Settled(engine::Runtime& runtime, level::LevelState& state) {
        float t = state.GetTimeSinceRunStarted();
        // A spawner with marbles still to come, or without a positive limit, moves the last change
        // to now. Both tests at the end then fail, so a spawner without a limit keeps the run from
        // settling.
        for (level::SpawnBall* spawner : runtime.world().FindObjectsOfType<level::SpawnBall>()) {
            if (spawner->maxBalls <= 0 || spawner->SpawnedCount() < spawner->maxBalls) {
                lastChange_ = t;
            }
        }
        int activated = 0;
        for (level::Platform* platform : runtime.world().FindObjectsOfType<level::Platform>()) {
            if (platform->IsActivated()) ++activated;
        }
        if (activated != platformsActivated_) {
            platformsActivated_ = activated;
            lastChange_ = t;
        }
        bool anyInPlay = false;
        for (auto& ref : state.GetBalls()) {
            level::Ball* ball = ref.get();
            if (!ball || !ball->object().activeInHierarchy()) continue;
            if (ball->transform().position().y < floor_) continue;
            anyInPlay = true;
            if (ball->GetVelocity().Length() > REST_SPEED) lastChange_ = t;
        }
        // With no marble in play there is no rest period to wait for, but the strict comparison
        // holds the run open in a frame where a spawner is pending or a platform has just started.
        if (!anyInPlay && t > lastChange_) return true;
        return restAllowed_ && t - lastChange_ > REST_SECONDS;
    }

private:
    bool restAllowed_;
    float floor_;
    float lastChange_ = 0.0f;
    int platformsActivated_ = 0;
};

}  // namespace

level::LevelRunResult RunPlacement(const LevelFile& file, const std::vector<SolutionPiece>& pieces) {
    auto runtime = FreshCheckRuntime();
    level::LevelRunOptions options;
    options.pieces = &pieces;
    SettleWatch watch(file);
    // Completion is tested first, so a completed level is not stopped as settled. The options only
    // borrow the watch and the pieces, which both have to outlive RunLevel.
    options.onFrame = [&watch](engine::Runtime& rt, level::LevelState& state) {
        if (!state.IsLevelComplete() && state.IsCurrentlyRunning() && watch.Settled(rt, state))
            state.StopRunning();
    };
    return level::RunLevel(*runtime, file, options);
}

SolverReport ReportLevel(const std::filesystem::path& path, long budget) {
    SolverReport report;
    report.file = path.filename().string();
    auto file = level::LoadLevelFile(path, &report.error);
    if (!file) return report;
    report.scene = file->scene;
    report.levelNum = file->levelNum;
    report.points = static_cast<int>(file->attachments.size());
    report.twoSided = file->initialTwoSidedSwitchCount;
    report.oneSided = file->initialOneSidedSwitchCount;
    report.redirectors = file->initialRedirectorCount;
    report.goal = file->piecesToUseGoal;
    // A point takes at most one piece: 5 pieces on 3 points give a maximum of 3, and the tally
    // below gets 4 slots, for 0 to 3 pieces.
    int most = std::min(file->InventoryCount(), report.points);
    report.solvingByCount.assign(static_cast<std::size_t>(most) + 1, 0);
    for (int count = 0; count <= most; ++count) report.placements += CountPlacements(*file, count);
    report.bounded = report.placements > budget;
    // The budget is tested here as well as in the visitor, or each further count would still run
    // one placement. With a budget of 100 and 1, 20 and 150 placements of 0, 1 and 2 pieces, the
    // first 21 run, then 79 of the 150.
    for (int count = 0; count <= most && report.tried < budget; ++count) {
        ForEachPlacement(*file, count, [&](const std::vector<SolutionPiece>& pieces) {
            ++report.tried;
            if (RunPlacement(*file, pieces).completed) {
                ++report.solving;
                ++report.solvingByCount[static_cast<std::size_t>(count)];
                // Counts ascend, so the first placement that solves already has the fewest pieces.
                if (report.fewest < 0) report.fewest = count;
                if (count == file->piecesToUseGoal + 1) ++report.solvingWithGoalPlusOne;
            }
            return report.tried < budget;
        });
    }
    return report;
}

std::string FormatReportHeader() {
    return "level              num  points  offered (2S 1S R)  goal  placements    tried  solving  "
           "share   fewest  goal+1 (2 stars)";
}

std::string FormatReportRow(const SolverReport& r) {
    char line[256];
    // A file that failed to load has no scene name, so its row shows the file name instead.
    if (!r.error.empty()) {
        std::snprintf(line, sizeof line, "%-18s FAIL  %s", r.file.c_str(), r.error.c_str());
        return line;
    }
    char fewest[16] = "-";
    if (r.fewest >= 0) std::snprintf(fewest, sizeof fewest, "%d", r.fewest);
    // The asterisk marks a row cut short by the budget; its share is then of the placements tried,
    // not of all.
    std::snprintf(line, sizeof line,
                  "%-18s %3d  %6d  %4d %2d %2d          %4d  %10ld  %7ld%s %7ld  %5.1f%%  %6s  %ld",
                  r.scene.c_str(), r.levelNum, r.points, r.twoSided, r.oneSided, r.redirectors,
                  r.goal, r.placements, r.tried, r.bounded ? "*" : " ", r.solving,
                  100.0 * r.SolvingShare(), fewest, r.solvingWithGoalPlusOne);
    return line;
}

}  // namespace tools
