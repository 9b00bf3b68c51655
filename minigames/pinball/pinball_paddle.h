#pragma once

#include "engine/core/component.h"

namespace engine::physics {
class Rigidbody;
}
namespace engine::render {
class SpriteRenderer;
}

namespace minigames::pinball {

class MiniGame008Controller;

// A flipper: a kinematic body turned by physics moves, 35 degrees a physics step towards fully
// up (70) while its side's button is held and back down otherwise, so it snaps up in two steps.
// The button is read in the frame's update, so a touch turns it in that frame's first step.
class PinballPaddle : public engine::Component {
public:
    bool isLeftPaddle = true;
    engine::physics::Rigidbody* body = nullptr;
    engine::render::SpriteRenderer* secondSprite = nullptr;  // the lit look, faded in as it rises
    MiniGame008Controller* levelController = nullptr;
    // Degrees of the body at rest.
    float restRotation = 0.0f;

    float GetZRotation() const { return zRotation_; }
    // The rotation the body is moved to (rest plus the swing, mirrored for the right one).
    float BodyRotation() const;

protected:
    void FixedUpdate() override;

private:
    float zRotation_ = 0.0f;
};

}  // namespace minigames::pinball
