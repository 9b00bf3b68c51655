/*
 * Carries out the one-time break of a brick, splitting it into an immediate part that ends its
 * role in play and a delayed removal.
 */
#include "minigames/breakout/brick.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/hub/minigame_effects.h"

namespace minigames::breakout {

bool Brick::Break() {
    // Set before anything else happens, so a second hit during the 2 s wait returns false and the
    // controller counts the brick once.
    if (broken_) return false;
    broken_ = true;
    if (sprite) sprite->SetActive(false);
    if (boxCollider) object().DestroyComponent(boxCollider);
    if (body) object().DestroyComponent(body);
    boxCollider = nullptr;
    body = nullptr;
    if (particles) particles->Play();
    const char* clip = runtime().random().Range(0, 2) == 0 ? "brickBreak1" : "brickBreak2";
    PlayAt(clip, 0.7f, RandomPitch(runtime()), transform());
    if (levelController) levelController->BrickBroken();
    Invoke(2.0f, [this] { object().Destroy(); });
    return true;
}

}  // namespace minigames::breakout
