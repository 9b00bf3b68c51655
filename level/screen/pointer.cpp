/*
 * Moves its object to the pointer's world position in LateUpdate, on the plane z = 0; without a
 * camera or a pointer the object stays where it was.
 */
#include "level/screen/pointer.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "level/rules/level_state.h"
#include "level/screen/piece_touches.h"

namespace level {

void Pointer::Start() {
    mainCamera_ = engine::render::Camera::Main(world());
}

void Pointer::LateUpdate() {
    engine::Vec2 screen;
    if (!mainCamera_ || !PieceTouches::GetPointerScreenPosition(runtime(), screen)) return;
    engine::Vec2 p = mainCamera_->ScreenToWorldPoint(screen);
    transform().SetPosition({p.x, p.y, 0.0f});
}

}  // namespace level
