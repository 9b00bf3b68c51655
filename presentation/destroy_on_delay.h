#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace presentation {

// Removes its object `seconds` of game time after the scene starts (a burst of particles, a
// "+1" that floats away). Paused time does not count.
class DestroyOnDelay : public engine::Component {
public:
    float seconds = 1.0f;

protected:
    void Start() override {
        Invoke(seconds, [this] { object().Destroy(); });
    }
};

}  // namespace presentation
