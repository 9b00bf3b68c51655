#pragma once

#include "engine/physics/contact_listener.h"
#include "level/parts/halted_object.h"

namespace engine::render {
class SpriteRenderer;
}

namespace level {

// A flap hinged at its middle that holds until a marble touches it; the touch moves its
// centre of mass off the hinge, so the released flap swings open under the marble's weight.
// The hinge lets it swing TRAP_OPEN_DEGREES from its rest angle towards its open side.
class Trap : public HaltedObject, public engine::physics::ContactListener {
public:
    // Configured: which way it opens, and the overlay faded in as it opens.
    bool opensLeft = true;
    engine::render::SpriteRenderer* secondSprite = nullptr;

    // The halted-object reset, then the centre of mass back on the hinge.
    void ResetPosition() override;
    // The overlay's alpha for the flap's current angle.
    float OpenAlpha() const;

    void OnCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    void LateUpdate() override;
};

}  // namespace level
