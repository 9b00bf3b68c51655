#pragma once

#include "level/track_component.h"

namespace engine::render {
class SpriteRenderer;
}

namespace level {

// A placeable rocking switch with two resting sides, free on its pivot during a run: a marble
// landing on its raised side tips it over to the other side, where it stays. It starts
// pointing right (turned by -rotationAmount: its right end down); the rotator flips it.
class TwoSidedSwitch : public TrackComponent {
public:
    // Configured: the tilt of each resting side (degrees; the pivot's limits match), and the
    // overlay faded in as the switch tips left.
    float rotationAmount = 20.0f;
    engine::render::SpriteRenderer* secondSprite = nullptr;

    bool IsPointedLeft() const { return pointedLeft_; }

    std::string GetInventoryName() const override;
    // Flips the side; the start rotation becomes +rotationAmount pointing left and
    // -rotationAmount pointing right; then the body is put there.
    void DoCycle() override;
    bool CanCycleStartPosition() const override { return true; }
    int GetNumCyclesPerFullRotation() const override { return 2; }
    // The overlay's alpha for the switch's current angle: 0 resting right, 1 resting left.
    float LeftAlpha() const;

protected:
    void Start() override;
    void LateUpdate() override;

    bool pointedLeft_ = false;
};

}  // namespace level
