/*
 * Extends the two-sided switch's reset so that the centre of mass and the drawn counterweight lie
 * on the same, pointed side.
 */
#include "level/parts/one_sided_switch.h"

#include <cmath>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/tuning.h"

namespace level {

std::string OneSidedSwitch::GetInventoryName() const {
    return app::Constants::INVENTORY_SWITCH_ONE_SIDED;
}

void OneSidedSwitch::ResetPosition() {
    TwoSidedSwitch::ResetPosition();
    float x = tuning::ONE_SIDED_CENTER_OF_MASS_X;
    if (body) body->SetCenterOfMass({pointedLeft_ ? -x : x, 0.0f});
    if (weight) {
        // Taking the size of x first makes repeated resets harmless: from -0.3, pointing right
        // gives 0.3 and pointing left stays -0.3.
        engine::Vec3 p = weight->transform().localPosition();
        weight->transform().SetLocalPosition(
            {pointedLeft_ ? -std::fabs(p.x) : std::fabs(p.x), p.y, p.z});
    }
}

}  // namespace level
