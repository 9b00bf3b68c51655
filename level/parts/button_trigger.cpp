/*
 * Turns a marble's touch into a single press: the trigger checks that the machine runs, that the
 * button is still up and that a marble touched it, then Press switches the picture and starts the
 * platforms. The button stays down until Unpress.
 */
#include "level/parts/button_trigger.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "level/parts/ball.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"

namespace level {

void ButtonTrigger::ShowPressed(bool pressed) {
    if (pressedSprite) pressedSprite->SetActive(pressed);
    if (unpressedSprite) unpressedSprite->SetActive(!pressed);
}

void ButtonTrigger::Press() {
    activated_ = true;
    ShowPressed(true);
    // Press itself checks nothing, so calling it directly activates the platforms each time.
    if (LevelEvents* state = LevelEvents::Of(runtime())) state->ActivatePlatforms(color);
}

void ButtonTrigger::Unpress() {
    activated_ = false;
    ShowPressed(false);
}

void ButtonTrigger::OnTriggerEnter(engine::physics::Collider& other) {
    LevelEvents* state = LevelEvents::Of(runtime());
    if (!state || !state->IsCurrentlyRunning() || activated_) return;
    if (!other.object().GetComponentInParent<Ball>()) return;
    Press();
    PlaySoundEffect("buttonActivate", 1.0f, RandomPitch(runtime()),
                    state->GetStereoPan(transform()));
}

}  // namespace level
