// Headless runs of every shipped level with its solution, against Box2D's own stepping of the
// same bodies: what the level layer (components, transform sync, contact events, the frame
// loop, the level state) costs on top of Box2D in the run phase. Both sides build the scene,
// place the solution and settle it the same way, untimed; the game side times its frames from Go
// until the run ends. Box2D's share is read two ways:
//  - in the run: the time inside Box2D's steps of that very run (its own step timer), the same
//    bodies in the same states step for step. This is the goal's figure.
//  - a raw copy: exactly as many Box2D steps of a world in the state at Go, with no game logic.
//    Where the machine moves bodies itself (buttons raising platforms, traps, spinners), the
//    copy's marbles come to rest and sleep while the game's keep rolling, so the copy does less
//    physics than the run; printed beside the other as a check, not held against the goal.
// Prints figures; judges nothing.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/engine_services.h"
#include "level/file/level_file.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "level/parts/tuning.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int REPEATS = 15;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::unique_ptr<engine::Runtime> Fresh() {
    auto runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{true, 1, -1});
    engine::render::EngineServicesOptions services;
    services.device = engine::render::EngineServicesOptions::Device::Null;
    services.drawEveryFrame = false;
    engine::render::InstallEngineServices(*runtime, services);
    return runtime;
}

// The scene built, the solution placed and settled, as a headless level run does before Go.
level::LevelState* Prepare(engine::Runtime& runtime, const level::LevelFile& file) {
    level::LevelSceneOptions options{false, false};
    level::LevelState* state = level::BuildLevelScene(runtime.world(), file, options);
    runtime.StepFrames(2);
    level::PlaceSolution(*state, file);
    int settle = 2;
    for (const level::SolutionPiece& piece : file.solution) settle = std::max(settle, piece.cycles + 2);
    runtime.StepFrames(settle);
    return state;
}

struct GameRun {
    double ms = 1e30;
    double box2dMs = 0.0;  // inside Box2D's steps, in the run the time was taken from
    long steps = 0;
};

// The best of REPEATS: frames from Go until the completion window shows or the run stops.
GameRun GameSide(const level::LevelFile& file) {
    GameRun best;
    for (int i = 0; i < REPEATS; ++i) {
        auto runtime = Fresh();
        level::LevelState* state = Prepare(*runtime, file);
        auto& physics = engine::physics::PhysicsWorld::Of(*runtime);
        long maxFrames = static_cast<long>((file.maxRunSeconds + 1.0f) * 120.0f) + 10;
        long first = physics.stepCount();
        const double box2dBefore = physics.box2dStepMs();
        auto start = Clock::now();
        state->Run();
        for (long frame = 0; frame < maxFrames; ++frame) {
            runtime->StepFrames(1);
            if (state->IsLevelCompleteWindowShown() || !state->IsCurrentlyRunning()) break;
        }
        const double ms = Ms(Clock::now() - start);
        if (ms < best.ms) {
            best.ms = ms;
            best.box2dMs = physics.box2dStepMs() - box2dBefore;
        }
        best.steps = physics.stepCount() - first;
    }
    return best;
}

// The same bodies, released as Go releases them, stepped by Box2D alone.
double RawSide(const level::LevelFile& file, long steps, int& bodies) {
    double best = 1e30;
    for (int i = 0; i < REPEATS; ++i) {
        auto runtime = Fresh();
        level::LevelState* state = Prepare(*runtime, file);
        state->Run();
        auto& physics = engine::physics::PhysicsWorld::Of(*runtime);
        physics.SyncTransforms();
        b2World& world = physics.box2dWorld();
        bodies = physics.bodyCount();
        auto start = Clock::now();
        for (long s = 0; s < steps; ++s) {
            world.Step(engine::Time::FIXED_DELTA_TIME, level::tuning::VELOCITY_ITERATIONS,
                       level::tuning::POSITION_ITERATIONS);
        }
        best = std::min(best, Ms(Clock::now() - start));
    }
    return best;
}

}  // namespace

int main() {
    auto folder = std::filesystem::path(GIZMO_BENCH_SOURCE_DIR) / "content" / "levels";
    std::printf("%-18s %6s %6s %10s %11s %8s %10s %8s\n", "level", "bodies", "steps", "game ms",
                "Box2D ms", "ratio", "copy ms", "ratio");
    double gameTotal = 0.0, box2dTotal = 0.0, rawTotal = 0.0;
    for (const auto& path : level::ListLevelFiles(folder)) {
        auto file = level::LoadLevelFile(path);
        if (!file) continue;
        GameRun game = GameSide(*file);
        int bodies = 0;
        double raw = RawSide(*file, game.steps, bodies);
        gameTotal += game.ms;
        box2dTotal += game.box2dMs;
        rawTotal += raw;
        std::printf("%-18s %6d %6ld %10.3f %11.3f %7.2fx %10.3f %7.2fx\n", file->scene.c_str(), bodies,
                    game.steps, game.ms, game.box2dMs, game.box2dMs > 0 ? game.ms / game.box2dMs : 0.0, raw,
                    raw > 0 ? game.ms / raw : 0.0);
    }
    std::printf("all levels: game %.1f ms; Box2D inside the run %.1f ms (%.2fx); a raw copy %.1f ms (%.2fx)\n",
                gameTotal, box2dTotal, box2dTotal > 0 ? gameTotal / box2dTotal : 0.0, rawTotal,
                rawTotal > 0 ? gameTotal / rawTotal : 0.0);
    // The figure to hold against the goal: the run phase of every level together.
    std::printf("GOAL level run vs Box2D stepping the same bodies (all levels, in the run): %.2fx (goal <= 1.25x)\n",
                box2dTotal > 0 ? gameTotal / box2dTotal : 0.0);
    return 0;
}
