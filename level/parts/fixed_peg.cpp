/*
 * Puts pegs back in place in LateUpdate, once the frame's updates have moved their parents. One
 * kind restores the pose recorded at creation; the other follows its parent and skips the work
 * while nothing has changed.
 */
#include "level/parts/fixed_peg.h"

#include "engine/core/object.h"

namespace level {

void FixedPeg::Awake() {
    rotation_ = transform().rotation();
    fixedPosition_ = transform().position().xy();
}

void FixedPeg::LateUpdate() {
    engine::Vec3 p = transform().position();
    // Only x and y are pinned; the current depth is kept.
    if (p.x != fixedPosition_.x || p.y != fixedPosition_.y)
        transform().SetPosition({fixedPosition_.x, fixedPosition_.y, p.z});
    if (transform().rotation() != rotation_) transform().SetRotation(rotation_);
}

void TwoSidedSwitchPeg::Awake() {
    rotation_ = {};
    fixedPosition_ = {};
}

bool TwoSidedSwitchPeg::Settled() const {
    // Needs a parent that is not null, which LateUpdate checks first.
    return placedUnder_ == parent && placedOffsetY_ == offsetY &&
           parent->transform().version() == parentVersion_ && transform().version() == ownVersion_;
}

void TwoSidedSwitchPeg::LateUpdate() {
    if (!parent || Settled()) return;
    transform().SetEulerAngles(rotation_);
    engine::Vec3 p = parent->transform().position();
    // A hub at height 5 with an offset of 0.5 puts the peg at 4.5.
    fixedPosition_ = {p.x, p.y - offsetY};
    transform().SetPosition({fixedPosition_.x, fixedPosition_.y, transform().position().z});
    // A version only tells of changes after the matrix was last worked out: work both out.
    transform().LocalToWorld();
    placedUnder_ = parent;
    placedOffsetY_ = offsetY;
    // Read after the move, or the peg's own change would look like a new one next frame.
    parentVersion_ = parent->transform().version();
    ownVersion_ = transform().version();
}

}  // namespace level
