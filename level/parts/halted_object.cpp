/*
 * Holds a body frozen at a recorded start pose until it is released. Start records the pose and
 * ends in ResetPosition, which freezes the body and moves it back; Go lifts the freeze.
 */
#include "level/parts/halted_object.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace level {

using engine::physics::RigidbodyConstraints;

void HaltedObject::Start() {
    engine::Vec3 p = transform().position();
    startX = p.x;
    startY = p.y;
    rotationZ = transform().rotation();
    FindParts();
    started_ = true;
    ResetPosition();
}

void HaltedObject::FindParts() {
    if (!body) body = GetComponent<engine::physics::Rigidbody>();
    if (!objectCollider) objectCollider = GetComponent<engine::physics::Collider>();
}

// Leaves rotationZ alone, so a later reset still turns the object to the angle recorded before.
void HaltedObject::SetCurrentPositionAsStartPosition() {
    engine::Vec3 p = transform().position();
    startX = p.x;
    startY = p.y;
}

void HaltedObject::ResetPosition() {
    if (body) body->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    // Depth always returns to 0, whatever it was when the start position was recorded.
    transform().SetPosition({startX, startY, 0.0f});
    engine::Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, rotationZ});
}

void HaltedObject::Go() {
    if (!body) return;
    body->SetConstraints(RigidbodyConstraints::NONE);
    // A sleeping body is not simulated, so lifting the constraints alone could leave it hanging.
    body->WakeUp();
}

bool HaltedObject::IsAwake() const {
    return body && body->IsAwake();
}

void HaltedObject::EnableCollider(bool enabled) {
    FindParts();  // a piece carried in the frame it was made has not started yet
    if (objectCollider && objectCollider->enabled() != enabled) objectCollider->SetEnabled(enabled);
}

}  // namespace level
