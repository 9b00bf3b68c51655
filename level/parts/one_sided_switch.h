#pragma once

#include "level/parts/two_sided_switch.h"

namespace level {

// A switch with a counterweight: after a marble has tipped it, its shifted centre of mass
// brings it back to its pointed side.
class OneSidedSwitch : public TwoSidedSwitch {
public:
    // Configured: the counterweight drawn on the switch, moved to the pointed side.
    engine::Object* weight = nullptr;

    std::string GetInventoryName() const override;
    // The halted-object reset, then the centre of mass and the counterweight on the pointed
    // side.
    void ResetPosition() override;

protected:
    // Always back to the pointed side, where the counterweight is.
    bool SettlesLeft() const override { return pointedLeft_; }
};

}  // namespace level
