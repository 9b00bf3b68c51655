/*
 * Makes marbles on a timer and lets each go one frame after it was made. Update first releases the
 * last frame's marbles, then checks the limit and the clock, and may call Spawn; when
 * onlyWhileRunning is set and the machine is stopped, it calls TakeBackRun instead. Both lists
 * hold weak references, so marbles destroyed elsewhere are skipped.
 */
#include "level/parts/spawn_ball.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "level/parts/ball.h"
#include "level/parts/level_events.h"
#include "level/parts/track_component.h"

namespace level {

void SpawnBall::Start() {
    balls_.clear();
    runBalls_.clear();
    timer_ = 0.0f;
    spawned_ = 0;
    firstBallFlag_ = ballFlag;
    // A puzzle level's own Go releases its pieces.
    releasedSwitches_ = onlyWhileRunning;
}

void SpawnBall::Update() {
    if (!releasedSwitches_) {
        for (TrackComponent* piece : world().FindObjectsOfType<TrackComponent>()) piece->Go();
        releasedSwitches_ = true;
    }
    LevelEvents* state = LevelEvents::Of(runtime());
    if (onlyWhileRunning && !(state && state->IsCurrentlyRunning())) {
        // Runs in every stopped frame; after the first, both lists are empty and it only resets
        // values.
        TakeBackRun();
        return;
    }
    for (auto& ref : balls_) {
        if (Ball* ball = ref.get()) ball->Go();
    }
    balls_.clear();
    if (maxBalls > 0 && spawned_ >= maxBalls) return;
    timer_ += runtime().time().deltaTime();
    if (timer_ < secondsPerBall) return;
    // Time past the interval is dropped: with 0.3 s frames and a 1 s interval, a marble comes
    // after 1.2 s.
    timer_ = 0.0f;
    Spawn();
}

void SpawnBall::Spawn() {
    const BallTemplate& make = ballFlag ? redBall : yellowBall;
    // The colour's turn is used up even when no marble gets made.
    ballFlag = !ballFlag;
    if (!make) return;
    engine::Object* copy = make(world(), {startX, startY});
    if (!copy) return;
    ++spawned_;
    Ball* ball = copy->GetComponentInChildren<Ball>(true);
    if (!ball) return;
    balls_.push_back(ball->Ref<Ball>());
    if (!onlyWhileRunning) return;
    runBalls_.push_back(ball->Ref<Ball>());
    if (LevelEvents* state = LevelEvents::Of(runtime())) state->AddHaltedObject(ball);
}

void SpawnBall::TakeBackRun() {
    LevelEvents* state = LevelEvents::Of(runtime());
    for (auto& ref : runBalls_) {
        Ball* ball = ref.get();
        if (!ball) continue;
        if (state) state->RemoveHaltedObject(ball);
        ball->object().Destroy();
    }
    runBalls_.clear();
    balls_.clear();
    timer_ = 0.0f;
    spawned_ = 0;
    ballFlag = firstBallFlag_;
}

}  // namespace level
