#pragma once

#include "engine/core/component.h"

namespace engine::physics {
class Rigidbody;
}

namespace demo {

// Turns the kinematic body of its object at a steady speed, one MoveRotation per physics
// step, so it bats marbles along instead of jumping through them.
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 90.0f;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::physics::Rigidbody* body_ = nullptr;
    float angle_ = 0.0f;  // degrees, kept in (-360, 360)
};

}  // namespace demo
