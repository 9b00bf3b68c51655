/*
 * Takes a ball that enters the trigger out of play with a panned sound, and reports it to the
 * level state when its colour matches.
 */
#include "level/goal.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "level/ball.h"
#include "level/level_sounds.h"
#include "level/level_state.h"

namespace level {

void Goal::OnTriggerEnter(engine::physics::Collider& other) {
    Ball* ball = other.object().GetComponentInParent<Ball>();
    // A ball already switched off is ignored, so a further contact cannot collect it twice.
    if (!ball || !ball->object().activeInHierarchy()) return;
    ball->object().SetActive(false);
    ball->SetBallHidden(true);
    LevelState* state = LevelState::GetCurrentLevelState();
    PlaySoundEffect("cupSink", 1.0f, 1.0f, state ? state->GetStereoPan(transform()) : 0.0f);
    if (state && ball->color == expectedColor) state->BallCollected(expectedColor);
}

}  // namespace level
