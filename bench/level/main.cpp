// Headless runs of every shipped level with its solution, against raw Box2D stepping the same
// bodies for the same number of steps: what the level layer (components, transform sync,
// contact events, the frame loop, the level state) costs on top of Box2D. Prints figures;
// judges nothing.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/engine_services.h"
#include "level/file/level_file.h"
#include "level/file/level_run.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "level/parts/tuning.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int REPEATS = 20;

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

// The best of REPEATS: a full headless run (build, place, settle, run to the window).
double GameMs(const level::LevelFile& file, level::LevelRunResult& result) {
    double best = 1e30;
    for (int i = 0; i < REPEATS; ++i) {
        auto runtime = Fresh();
        auto start = Clock::now();
        result = level::RunLevel(*runtime, file);
        best = std::min(best, Ms(Clock::now() - start));
    }
    return best;
}

// The same bodies, released as Go releases them, stepped by Box2D alone.
double RawMs(const level::LevelFile& file, long steps, int& bodies) {
    double best = 1e30;
    for (int i = 0; i < REPEATS; ++i) {
        auto runtime = Fresh();
        level::LevelSceneOptions options{false, false};
        level::LevelState* state = level::BuildLevelScene(runtime->world(), file, options);
        runtime->StepFrames(2);
        level::PlaceSolution(*state, file);
        runtime->StepFrames(4);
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
    std::printf("%-18s %6s %6s %10s %12s %8s\n", "level", "bodies", "steps", "game ms",
                "raw Box2D ms", "ratio");
    for (const auto& path : level::ListLevelFiles(folder)) {
        auto file = level::LoadLevelFile(path);
        if (!file) continue;
        level::LevelRunResult result;
        double game = GameMs(*file, result);
        int bodies = 0;
        double raw = RawMs(*file, result.steps, bodies);
        std::printf("%-18s %6d %6ld %10.3f %12.3f %7.1fx\n", file->scene.c_str(), bodies,
                    result.steps, game, raw, raw > 0 ? game / raw : 0.0);
    }
    return 0;
}
