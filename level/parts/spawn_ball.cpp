#include "level/parts/spawn_ball.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "level/parts/ball.h"
#include "level/parts/track_component.h"

namespace level {

void SpawnBall::Start() {
    balls_.clear();
    timer_ = 0.0f;
    releasedSwitches_ = false;
}

void SpawnBall::Update() {
    if (!releasedSwitches_) {
        for (TrackComponent* piece : world().FindObjectsOfType<TrackComponent>()) piece->Go();
        releasedSwitches_ = true;
    }
    for (auto& ref : balls_) {
        if (Ball* ball = ref.get()) ball->Go();
    }
    balls_.clear();
    timer_ += runtime().time().deltaTime();
    if (timer_ < SPAWN_INTERVAL) return;
    const BallTemplate& make = ballFlag ? redBall : yellowBall;
    ballFlag = !ballFlag;
    timer_ = 0.0f;
    if (!make) return;
    if (engine::Object* copy = make(world(), {startX, startY})) {
        ++spawned_;
        if (Ball* ball = copy->GetComponentInChildren<Ball>(true))
            balls_.push_back(ball->Ref<Ball>());
    }
}

}  // namespace level
