#pragma once

#include "level/parts/track_component.h"

namespace level {

// A placeable fixed deflector with a single start position.
class Redirector : public TrackComponent {
public:
    std::string GetInventoryName() const override;
    void DoCycle() override {}
    bool CanCycleStartPosition() const override { return false; }
    int GetNumCyclesPerFullRotation() const override { return 1; }
};

}  // namespace level
