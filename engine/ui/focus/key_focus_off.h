#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// While active, the focus navigator stays hidden and leaves the arrows, Return and Space to
// the scene (a minigame steering a paddle). Put it on any object of the scene.
class KeyFocusOff : public Component {};

}  // namespace engine::ui
