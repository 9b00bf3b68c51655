/*
 * Sinks any marble that enters the cup, then reports it only if its colour matches.
 */
#include "level/parts/goal.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "level/parts/ball.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"

namespace level {

void Goal::OnTriggerEnter(engine::physics::Collider& other) {
    Ball* ball = other.object().GetComponentInParent<Ball>();
    // Once sunk, the marble is inactive, so a further contact in the same step cannot report it
    // again.
    if (!ball || !ball->object().activeInHierarchy()) return;
    ball->object().SetActive(false);
    ball->SetBallHidden(true);
    LevelEvents* state = LevelEvents::Of(runtime());
    PlaySoundEffect("cupSink", 1.0f, 1.0f, state ? state->GetStereoPan(transform()) : 0.0f);
    if (state && ball->color == expectedColor) state->BallCollected(expectedColor);
}

}  // namespace level
