#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace level {

// A button a marble presses by rolling over it: the first marble of a run presses it, which
// sets every platform of its colour moving. Released when the machine is reset.
class ButtonTrigger : public engine::Component, public engine::physics::ContactListener {
public:
    // Configured: exactly one of the two pictures is shown; the platform colour it moves.
    engine::Object* unpressedSprite = nullptr;
    engine::Object* pressedSprite = nullptr;
    std::string color = "Yellow";

    bool IsActivated() const { return activated_; }
    // Pressed look, then ActivatePlatforms(color).
    void Press();
    void Unpress();

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Awake() override { activated_ = false; }

private:
    void ShowPressed(bool pressed);

    bool activated_ = false;
};

}  // namespace level
