/*
 * Keeps its object at the pointer's world position, at z 0, by converting the screen position
 * through the main camera found in Start. Without a camera or a pointer position, the object stays
 * where it was.
 */
#include "level/pointer.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "level/level_state.h"

namespace level {

void Pointer::Start() {
    mainCamera_ = engine::render::Camera::Main(world());
}

void Pointer::LateUpdate() {
    engine::Vec2 screen;
    if (!mainCamera_ || !LevelState::GetPointerScreenPosition(screen)) return;
    engine::Vec2 p = mainCamera_->ScreenToWorldPoint(screen);
    transform().SetPosition({p.x, p.y, 0.0f});
}

}  // namespace level
