#include "level/parts/fixed_peg.h"

#include "engine/core/object.h"

namespace level {

void FixedPeg::Awake() {
    rotation_ = transform().rotation();
    fixedPosition_ = transform().position().xy();
}

void FixedPeg::LateUpdate() {
    engine::Vec3 p = transform().position();
    if (p.x != fixedPosition_.x || p.y != fixedPosition_.y)
        transform().SetPosition({fixedPosition_.x, fixedPosition_.y, p.z});
    if (transform().rotation() != rotation_) transform().SetRotation(rotation_);
}

void TwoSidedSwitchPeg::Awake() {
    rotation_ = {};
    fixedPosition_ = {};
}

void TwoSidedSwitchPeg::LateUpdate() {
    if (!parent) return;
    transform().SetEulerAngles(rotation_);
    engine::Vec3 p = parent->transform().position();
    fixedPosition_ = {p.x, p.y - offsetY};
    transform().SetPosition({fixedPosition_.x, fixedPosition_.y, transform().position().z});
}

}  // namespace level
