#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace presentation {

// Turns its object to a fresh uniformly random angle about the view axis every frame (a
// sparkle that must not look stamped), drawing from the game's seeded random source so
// headless runs repeat.
class RandomRotation : public engine::Component {
public:
    // The angles last applied (x and y stay as the object had them).
    engine::Vec3 eulerAngles{0.0f, 0.0f, 0.0f};

protected:
    void Update() override;
};

}  // namespace presentation
