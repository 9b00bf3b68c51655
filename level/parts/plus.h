#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::physics {
class Rigidbody;
}
namespace engine::render {
class SpriteRenderer;
}

namespace level {

// A four-armed spinner turning for ever from the moment the scene starts. Its four pictures
// (each lit for one quarter turn) are cross-faded as it turns, so the light stays put while
// the arms go round. A kinematic body turned every physics step.
class Plus : public engine::Component {
public:
    bool spinClockwise = true;
    float secondsPerRotation = 4.0f;
    engine::Object* plusSprite1 = nullptr;
    engine::Object* plusSprite2 = nullptr;
    engine::Object* plusSprite3 = nullptr;
    engine::Object* plusSprite4 = nullptr;

    float GetRotationAngle() const { return rotationAngle_; }
    // Sets the angle (tests); the body turns there at the next physics step.
    void SetRotationAngle(float degrees) { rotationAngle_ = degrees; }
    // Applies the cross-fade for the current angle.
    void UpdateSprites();

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override { UpdateSprites(); }

private:
    engine::physics::Rigidbody* body_ = nullptr;
    float rotationAngle_ = 0.0f;
    engine::render::SpriteRenderer* renderers_[4] = {};
};

}  // namespace level
