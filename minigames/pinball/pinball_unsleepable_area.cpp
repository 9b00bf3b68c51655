/*
 * Tells a marble when it enters or leaves the trigger by setting a flag on the marble itself;
 * colliders whose object carries no Pinball component are ignored.
 */
#include "minigames/pinball/pinball_unsleepable_area.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "minigames/pinball/pinball.h"

namespace minigames::pinball {

void PinballUnsleepableArea::OnTriggerEnter(engine::physics::Collider& other) {
    if (Pinball* ball = other.object().GetComponent<Pinball>()) ball->SetInUnsleepableArea(true);
}

void PinballUnsleepableArea::OnTriggerExit(engine::physics::Collider& other) {
    if (Pinball* ball = other.object().GetComponent<Pinball>()) ball->SetInUnsleepableArea(false);
}

}  // namespace minigames::pinball
