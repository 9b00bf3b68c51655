/*
 * Judges a level file by playing it: the layout is first searched for hidden or overlapping parts,
 * then the machine is run with its stored solution, with later starts if it has turning parts, and
 * without pieces. On request it also tries placements with fewer pieces than the goal. CheckLevel
 * drives this and gathers what it finds as problem texts in a LevelCheck, which FormatCheck turns
 * into a report. The runs started through Run get a fresh runtime each, and per-frame callbacks
 * watch them for blocked platforms and straying marbles.
 */
#include "tools/level_check/level_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/render/engine_services.h"
#include "level/parts/ball.h"
#include "level/rules/level_state.h"
#include "level/parts/platform.h"
#include "level/parts/track_component.h"
#include "level/parts/tuning.h"
#include "tools/level_check/piece_clearance.h"
#include "tools/level_check/placements.h"
#include "tools/level_check/solver_report.h"

namespace tools {

namespace {

using level::LevelFile;
using level::SolutionPiece;

// A new runtime for each call keeps moved parts and elapsed time of one run out of the next, so
// the runs can be made in any order.
level::LevelRunResult Run(const LevelFile& file, const level::LevelRunOptions& options) {
    auto runtime = FreshCheckRuntime();
    return level::RunLevel(*runtime, file, options);
}

// Platforms the machine stopped short of their travel: something is in their way (or they
// were built into it), so the layout does not do what its file says.
int BlockedPlatforms(engine::Runtime& runtime) {
    int count = 0;
    for (level::Platform* platform : runtime.world().FindObjectsOfType<level::Platform>()) {
        if (platform->IsBlocked()) ++count;
    }
    return count;
}

void Trace(engine::Runtime& runtime, level::LevelState& state) {
    // next is static and outlives a run, so a time under 0.05 s is taken as the start of a new one
    // and sets it back to 0. Those first frames therefore all print; after them the default step
    // gives lines at about 0.1, 0.2, 0.3 s.
    static float next = 0.0f;
    float t = state.GetTimeSinceRunStarted();
    if (t < 0.05f) next = 0.0f;
    // The small allowance lets a frame print when rounding puts it just below its mark, instead of
    // one frame late.
    if (t + 1e-4f < next) return;
    // The environment is read once per process, at the first line printed; a step of 0 prints each
    // frame.
    static const float STEP =
        std::getenv("TRACE_STEP") ? std::strtof(std::getenv("TRACE_STEP"), nullptr) : 0.1f;
    next += STEP;
    std::printf("  t=%5.2f", t);
    for (auto& ref : state.GetBalls()) {
        level::Ball* ball = ref.get();
        if (!ball) continue;
        engine::Vec3 p = ball->transform().position();
        // A marble is shown by the first character of its colour, and an asterisk after the
        // position marks an inactive one.
        std::printf("  %c(%6.3f,%6.3f)%s", ball->color[0], p.x, p.y,
                    ball->object().activeSelf() ? "" : "*");
    }
    for (level::TrackComponent* piece :
         runtime.world().FindObjectsOfType<level::TrackComponent>()) {
        std::printf("  %s@%.0f", piece->GetInventoryName().c_str(), piece->transform().rotation());
    }
    std::printf("\n");
}

// Half the width and height (world units) of the parts a player must see: marbles, cups,
// pickups and the machinery; zero for the frame, which may run on under the bars.
engine::Vec2 HalfExtent(const std::string& type) {
    namespace t = level::tuning;
    if (type == "Ball") return {t::BALL_RADIUS, t::BALL_RADIUS};
    if (type == "Jewel") return {t::JEWEL_RADIUS, t::JEWEL_RADIUS};
    if (type == "Coin") return {t::COIN_RADIUS, t::COIN_RADIUS};
    if (type == "Cup") return {t::CUP_WIDTH * 0.5f, t::CUP_HEIGHT * 0.5f};
    if (type == "Button") return {t::BUTTON_WIDTH * 0.5f, t::BUTTON_HEIGHT};
    if (type == "Platform") return {t::PLATFORM_LENGTH * 0.5f, t::PLATFORM_THICKNESS * 0.5f};
    if (type == "Plus") return {t::PLUS_ARM_LENGTH * 0.5f, t::PLUS_ARM_LENGTH * 0.5f};
    if (type == "Trap") return {t::TRAP_LENGTH * 0.5f, t::TRAP_LENGTH * 0.5f};
    if (type == "Step") return {t::STEP_WIDTH * 0.5f, t::STEP_HEIGHT * 0.5f};
    if (type == "SpawnBall") return {t::BALL_RADIUS, t::BALL_RADIUS};
    return {};
}

// The parts that start (partly) outside the area the camera always shows: on some screens the
// bars would hide them.
std::vector<std::string> PartsOutOfSight(const LevelFile& file) {
    std::vector<std::string> out;
    engine::Vec2 low = file.minimumAreaCenter - file.minimumAreaSize * 0.5f;
    engine::Vec2 high = file.minimumAreaCenter + file.minimumAreaSize * 0.5f;
    for (const level::PartSpec& part : file.parts) {
        engine::Vec2 half = HalfExtent(part.type);
        // Zero is what HalfExtent returns for a type it does not list, so such parts are left out
        // of the test.
        if (half.x == 0.0f) continue;
        engine::Vec2 p = part.position;
        // The whole box must lie inside, not just the centre: with the low edge at x = -4 and a
        // half width of 0.25, a part at -3.8 is reported because it reaches -4.05. A part that
        // just touches the edge passes.
        if (p.x - half.x < low.x || p.x + half.x > high.x || p.y - half.y < low.y ||
            p.y + half.y > high.y) {
            char text[96];
            std::snprintf(text, sizeof text, "%s at (%.2f, %.2f)", part.type.c_str(),
                          static_cast<double>(p.x), static_cast<double>(p.y));
            out.push_back(text);
        }
    }
    return out;
}

// Watches a run for a marble that leaves the machine through the side of the screen: one
// flung out sideways reads as a fault, where one dropping out at the bottom (or rolling off
// the bottom plank's end) reads as the machine letting it go.
struct SideExitWatch {
    engine::Rect area;
    std::string exit;  // where the first one left, empty while none has

    // Converts the file's centre and size into a rectangle anchored at its low corner, which is
    // what the tests on x, xMax and y below count on.
    explicit SideExitWatch(const LevelFile& file) {
        engine::Vec2 low = file.minimumAreaCenter - file.minimumAreaSize * 0.5f;
        area = {low.x, low.y, file.minimumAreaSize.x, file.minimumAreaSize.y};
    }
    void operator()(level::LevelState& state) {
        // The first exit is kept and ends the watching, so the report names where the trouble
        // began. Frames outside a run are ignored.
        if (!exit.empty() || !state.IsCurrentlyRunning()) return;
        // The bottom band where the frame's last planks run out at the sides.
        constexpr float DRAIN_BAND = 0.5f;
        const float margin = level::tuning::BALL_RADIUS;
        for (auto& ref : state.GetBalls()) {
            level::Ball* ball = ref.get();
            if (!ball || !ball->object().activeSelf()) continue;
            engine::Vec3 p = ball->transform().position();
            // A marble counts as aside once its centre is more than a radius past the edge, when
            // no part of it is left inside.
            bool aside = p.x < area.x - margin || p.x > area.xMax() + margin;
            // With the area's bottom at -5, a marble past the side at y = -4.4 is recorded and one
            // at -4.6 is not, as it is in the drain band.
            if (aside && p.y > area.y + DRAIN_BAND) {
                char text[64];
                std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x),
                              static_cast<double>(p.y));
                exit = text;
                return;
            }
        }
    }
};

// Gives a text such as "A on 3, B on 5 turned", where any cycles other than zero add "turned".
std::string Describe(const std::vector<SolutionPiece>& pieces) {
    std::string text;
    for (const SolutionPiece& p : pieces) {
        if (!text.empty()) text += ", ";
        text += p.piece + " on " + std::to_string(p.attachment) + (p.cycles ? " turned" : "");
    }
    // The text must never be empty: CheckLevel reads an empty goalBeatenBy as no smaller placement
    // having won.
    return text.empty() ? "no piece" : text;
}

}  // namespace

// Builds the runtime the checks share as a recipe: no window, a null device and no drawing on each
// frame, so that many runs stay cheap. The seed is fixed so that differences between runs come
// from the layout and the options, not from the seed.
std::unique_ptr<engine::Runtime> FreshCheckRuntime() {
    engine::Runtime::Options options;
    options.headless = true;
    options.seed = 1;
    auto runtime = std::make_unique<engine::Runtime>(options);
    engine::render::EngineServicesOptions services;
    services.device = engine::render::EngineServicesOptions::Device::Null;
    services.drawEveryFrame = false;
    engine::render::InstallEngineServices(*runtime, services);
    return runtime;
}

// A file that fails to load ends the check at once with error set; later findings are added to
// problems and the checks go on, so one report can carry several. Apart from the overlap search, a
// level without turning parts costs two runs, one with turning parts 22 more, and proveGoal adds
// one for each placement tried.
LevelCheck CheckLevel(const std::filesystem::path& path, const CheckOptions& options) {
    LevelCheck check;
    check.file = path.filename().string();
    auto file = level::LoadLevelFile(path, &check.error);
    if (!file) return check;
    check.scene = file->scene;

    for (const std::string& part : PartsOutOfSight(*file))
        check.problems.push_back(part + " is outside the area the camera always shows");
    for (const PieceOverlap& overlap : FindPieceOverlaps(*file, FreshCheckRuntime))
        check.problems.push_back(DescribeOverlap(overlap));

    level::LevelRunOptions withSolution;
    int blocked = 0;
    SideExitWatch solutionExit(*file);
    withSolution.onFrame = [&](engine::Runtime& rt, level::LevelState& state) {
        if (options.trace) Trace(rt, state);
        // Keeps the highest count seen in any one frame, so a platform that was blocked only for a
        // while is still reported after the run.
        blocked = std::max(blocked, BlockedPlatforms(rt));
        solutionExit(state);
    };
    check.solution = Run(*file, withSolution);
    if (blocked > 0) {
        check.problems.push_back(std::to_string(blocked) +
                                 " platform(s) stopped short of their travel by the machine");
    }
    if (!solutionExit.exit.empty()) {
        check.problems.push_back("with the solution a marble leaves through the side at " +
                                 solutionExit.exit);
    }
    int used = static_cast<int>(file->solution.size());
    // The time is compared only for a completed run, so a solution that fails is not also reported
    // as too slow.
    if (!check.solution.completed) {
        check.problems.push_back("the stored solution does not complete the level");
    } else if (check.solution.runSeconds > file->maxRunSeconds) {
        check.problems.push_back("the stored solution needs more than maxRunSeconds");
    }
    if (check.solution.piecesPlaced != used)
        check.problems.push_back("not every piece of the solution could be placed");
    // The stars are looked at only when the piece count equals the goal and the run completed;
    // otherwise the missing stars would repeat a problem already listed.
    if (used != file->piecesToUseGoal) {
        check.problems.push_back("the solution uses " + std::to_string(used) +
                                 " pieces, the goal is " + std::to_string(file->piecesToUseGoal));
    } else if (check.solution.completed && check.solution.stars != 3) {
        check.problems.push_back("the solution meets the goal but earns " +
                                 std::to_string(check.solution.stars) + " stars");
    }

    // Moving parts keep moving from the scene's start: the solution must work whenever Go is
    // pressed.
    float period = 0.0f;
    for (const level::PartSpec& part : file->parts) {
        if (part.type == "Plus") period = std::max(period, part.secondsPerRotation);
        if (part.type == "Step") period = std::max(period, part.secondsPerCycle);
    }
    check.slowestRunSeconds = check.solution.runSeconds;
    if (period > 0.0f) {
        constexpr int PHASES = 12;
        // Phase 0 is the solution run already made, so 11 remain. At 60 frames a second a period
        // of 4 s is 240 frames, which gives delays of 20, 40 and so on up to 220 frames.
        for (int i = 1; i < PHASES; ++i) {
            level::LevelRunOptions later;
            later.goDelayFrames =
                static_cast<int>(std::lround(period * 60.0f * static_cast<float>(i) / PHASES));
            level::LevelRunResult r = Run(*file, later);
            ++check.phasesTried;
            if (!r.completed) ++check.phasesFailed;
            check.slowestRunSeconds = std::max(check.slowestRunSeconds, r.runSeconds);
            // Repeats the same delay without the pieces, since a moving part may let the marbles
            // through by itself at one moment and not at another.
            later.placeSolution = false;
            if (Run(*file, later).completed) ++check.emptyPhasesCompleted;
        }
        if (check.phasesFailed > 0) {
            check.problems.push_back("the solution fails when Go is pressed later (" +
                                     std::to_string(check.phasesFailed) + " of " +
                                     std::to_string(check.phasesTried) + " phases)");
        }
        if (check.emptyPhasesCompleted > 0) {
            check.problems.push_back("the empty machine completes when Go is pressed later (" +
                                     std::to_string(check.emptyPhasesCompleted) + " phases)");
        }
    }

    level::LevelRunOptions empty;
    empty.placeSolution = false;
    // The empty run needs a watch of its own, because one that has recorded an exit ignores
    // everything after it.
    SideExitWatch emptyExit(*file);
    empty.onFrame = [&](engine::Runtime&, level::LevelState& state) { emptyExit(state); };
    check.empty = Run(*file, empty);
    if (check.empty.completed) check.problems.push_back("the empty machine completes the level");
    if (!emptyExit.exit.empty()) {
        check.problems.push_back("in the empty machine a marble leaves through the side at " +
                                 emptyExit.exit);
    }

    if (options.proveGoal) {
        // Goes from the smallest count up and stops at the first placement that wins: the
        // callback's false ends the search within a count, and goalBeatenBy ends the outer loop. A
        // goal of 3 tries one and two pieces, and a goal of 1 tries none, as the empty run has
        // already covered zero.
        for (int count = 1; count < file->piecesToUseGoal && check.goalBeatenBy.empty(); ++count) {
            ForEachPlacement(*file, count, [&](const std::vector<SolutionPiece>& pieces) {
                ++check.goalPlacementsTried;
                if (RunPlacement(*file, pieces).completed) {
                    check.goalBeatenBy = Describe(pieces);
                    return false;
                }
                return true;
            });
        }
        if (!check.goalBeatenBy.empty()) {
            check.problems.push_back("fewer pieces than the goal solve it: " + check.goalBeatenBy);
        }
    }
    return check;
}

std::string FormatCheck(const LevelCheck& check) {
    char line[512];
    if (!check.error.empty()) {
        // The scene is not known when loading fails, so this line goes by the file name.
        std::snprintf(line, sizeof line, "%-22s FAIL  %s", check.file.c_str(), check.error.c_str());
        return line;
    }
    const auto& s = check.solution;
    std::snprintf(line, sizeof line,
                  "%-18s %s  solution: %s, %d stars, run %5.2f s, %4ld steps, wall %6.3f s | "
                  "empty: %s after %5.2f s",
                  check.scene.c_str(), check.ok() ? "ok  " : "FAIL",
                  s.completed ? "complete" : "NOT complete", s.stars,
                  static_cast<double>(s.runSeconds), s.steps, s.wallSeconds,
                  check.empty.completed ? "COMPLETE" : "not complete",
                  static_cast<double>(check.empty.runSeconds));
    std::string text = line;
    if (check.phasesTried > 0) {
        char phases[96];
        std::snprintf(phases, sizeof phases, " | %d later starts, slowest %.2f s",
                      check.phasesTried, static_cast<double>(check.slowestRunSeconds));
        text += phases;
    }
    if (check.goalPlacementsTried > 0) {
        text +=
            " | goal: " + std::to_string(check.goalPlacementsTried) + " smaller placements fail";
    }
    // Problems are appended to the string rather than to the fixed buffer, so their number and
    // length are not cut at 512 characters.
    for (const std::string& problem : check.problems) text += "\n    " + problem;
    return text;
}

}  // namespace tools
