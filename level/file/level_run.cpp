/*
 * Plays one level from scene building to result, without a player. RunLevel builds the scene,
 * steps frames so that parts and placed pieces settle, starts the run, then steps one frame at a
 * time until the completion window shows, the run stops or a frame limit is reached. Time and
 * steps are taken at completion, the collected counts after the loop.
 */
#include "level/file/level_run.h"

#include <chrono>

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"

namespace level {

LevelRunResult RunLevel(engine::Runtime& runtime, const LevelFile& file,
                        const LevelRunOptions& options) {
    auto started = std::chrono::steady_clock::now();
    LevelRunResult result;
    LevelSceneOptions sceneOptions;
    sceneOptions.withApplicationObject = false;
    sceneOptions.withScreen = options.withScreen;
    LevelState* state = BuildLevelScene(runtime.world(), file, sceneOptions);
    // Two frames: every object has started (marbles and pieces frozen in their start poses).
    runtime.StepFrames(2);
    const std::vector<SolutionPiece>& pieces = options.pieces ? *options.pieces : file.solution;
    if (options.placeSolution) result.piecesPlaced = PlacePieces(*state, pieces);
    // Placed pieces start, then turn themselves, one cycle after each frame.
    int settle = 2;
    // The piece with the most turns sets the wait: 3 cycles need 3 + 2 = 5 frames.
    for (const SolutionPiece& piece : pieces) settle = std::max(settle, piece.cycles + 2);
    runtime.StepFrames(settle + options.goDelayFrames);

    auto& physics = engine::physics::PhysicsWorld::Of(runtime);
    // Set-up frames may already have advanced the counter, so steps are measured from here.
    long firstStep = physics.stepCount();
    state->Run();
    // The run's length plus the half second before the completion window, with a margin.
    long maxFrames = static_cast<long>((file.maxRunSeconds + 1.0f) * 120.0f) + 10;
    // The limit ends the loop even if the level never stops by itself: 30 seconds give 31 * 120 +
    // 10 = 3730 frames.
    for (long frame = 0; frame < maxFrames; ++frame) {
        runtime.StepFrames(1);
        if (options.onFrame) options.onFrame(runtime, *state);
        // The loop goes on after completion until the window shows; the steps test keeps later
        // frames from overwriting the first record.
        if (state->IsLevelComplete() && result.steps == 0) {
            result.completed = true;
            result.runSeconds = state->GetTimeSinceRunStarted();
            result.steps = physics.stepCount() - firstStep;
        }
        if (state->IsLevelCompleteWindowShown() || !state->IsCurrentlyRunning()) break;
    }
    if (!result.completed) {
        result.runSeconds = state->GetTimeSinceRunStarted();
        result.steps = physics.stepCount() - firstStep;
    }
    // Stars are read only once the window is up; otherwise they stay 0, even for a completed
    // level.
    result.stars =
        result.completed && state->IsLevelCompleteWindowShown() ? state->GetStarsCollected() : 0;
    result.yellowCollected = state->GetYellowBallsCollected();
    result.redCollected = state->GetRedBallsCollected();
    result.jewelsCollected = state->GetJewelsCollected();
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

}  // namespace level
