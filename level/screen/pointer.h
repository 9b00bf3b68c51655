#pragma once

#include "engine/core/component.h"

namespace engine::render {
class Camera;
}

namespace level {

// A hand that follows the player's finger (or the mouse) across the level, for levels that
// show it (recordings, tutorials).
class Pointer : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::render::Camera* mainCamera_ = nullptr;
};

}  // namespace level
