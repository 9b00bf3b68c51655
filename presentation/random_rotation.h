#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/vec.h"

namespace presentation {

// Turns its object to a fresh uniformly random angle about the view axis every frame (a
// sparkle that must not look stamped). The angles come from a generator of its own, seeded
// when the object starts from the game's seeded source without taking a draw from it (and
// from where the object stands, so two sparkles started together turn apart): headless runs
// repeat, and the game's own draws (a spin's pick, a minigame's serve) are the same with or
// without sparkles on screen.
class RandomRotation : public engine::Component {
public:
    // The angles last applied (x and y stay as the object had them).
    engine::Vec3 eulerAngles{0.0f, 0.0f, 0.0f};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Random random_;
};

}  // namespace presentation
