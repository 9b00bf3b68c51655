/*
 * Turns a marble's touch into a shifted centre of mass, and the flap's angle into the overlay's
 * alpha. The touch sets no angle itself; LateUpdate() reads whatever angle the flap has reached.
 */
#include "level/parts/trap.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/ball.h"
#include "level/parts/tuning.h"

namespace level {

namespace {

// An angle in (-180, 180].
float Signed(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

void Trap::ResetPosition() {
    HaltedObject::ResetPosition();
    if (body) body->SetCenterOfMass({0.0f, 0.0f});
}

void Trap::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!body || !collision.otherObject().GetComponentInParent<Ball>()) return;
    body->SetCenterOfMass({opensLeft ? -0.1f : 0.1f, 0.1f});
}

float Trap::OpenAlpha() const {
    // 0 at the rest angle, 1 fully open. (A flap resting at -18.4 degrees that opens left
    // reads clamp((z + 18.4) / 95).)
    float z = Signed(transform().rotation()) - Signed(rotationZ);
    float swing = tuning::TRAP_OPEN_DEGREES;
    // Opening right turns the flap through negative angles, hence the negated swing: z = -47.5
    // gives -47.5 / -95 = 0.5. A turn the other way comes out negative and is clamped to 0.
    return std::clamp(opensLeft ? z / swing : z / -swing, 0.0f, 1.0f);
}

void Trap::LateUpdate() {
    if (secondSprite) secondSprite->SetColor({1.0f, 1.0f, 1.0f, OpenAlpha()});
}

}  // namespace level
