#pragma once

#include "engine/physics/contact_listener.h"
#include "level/parts/track_component.h"

namespace engine::physics {
class HingeJoint;
}
namespace engine::render {
class SpriteRenderer;
}

namespace level {

// A placeable rocking switch with two resting sides, free on its pivot during a run: a marble
// landing on its raised side tips it over to the other side, where it stays. It starts
// pointing right (turned by -rotationAmount: its right end down); the rotator flips it.
//
// Its pivot holds it with a little friction while a marble rolls on it (a marble landing near
// the hub rocks it without tipping it). Once no marble touches it, the pivot brings it the
// rest of the way against the stop of its resting side, so a switch a marble merely rocked is
// never left standing between its sides.
class TwoSidedSwitch : public TrackComponent, public engine::physics::ContactListener {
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
    // Back to the start pose; the count of touching marbles starts again from none, so a
    // contact whose end was never reported (a marble sunk in a cup) cannot keep it unsettled.
    void ResetPosition() override;
    bool CanCycleStartPosition() const override { return true; }
    int GetNumCyclesPerFullRotation() const override { return 2; }
    // The overlay's alpha for the switch's current angle: 0 resting right, 1 resting left.
    float LeftAlpha() const;
    // Marbles touching the switch now.
    int GetMarblesTouching() const { return marblesTouching_; }

    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // The side the switch comes to rest on once no marble touches it: the side it leans to.
    virtual bool SettlesLeft() const { return LeftAlpha() >= 0.5f; }

    bool pointedLeft_ = false;

private:
    engine::physics::HingeJoint* pivot_ = nullptr;
    float pivotTorque_ = 0.0f;  // N m: the pivot's friction, and how hard it settles
    float pivotSpeed_ = 0.0f;   // degrees per second the pivot drives at now
    int marblesTouching_ = 0;
};

}  // namespace level
