#include "presentation/random_rotation.h"

#include <bit>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace presentation {

void RandomRotation::Start() {
    // A copy of the game's source: its next draw, not taken from the game.
    engine::Random game = runtime().random();
    const engine::Vec3 at = transform().position();
    const std::uint64_t place = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(at.x)) << 32) |
                                std::bit_cast<std::uint32_t>(at.y);
    random_.Seed((static_cast<std::uint64_t>(game.NextUInt()) << 32 | game.NextUInt()) ^ place);
}

void RandomRotation::Update() {
    eulerAngles = transform().localEulerAngles();
    // Value() is in [0, 1]; 360 itself is the same angle as 0.
    float angle = random_.Value() * 360.0f;
    eulerAngles.z = angle >= 360.0f ? 0.0f : angle;
    transform().SetLocalEulerAngles(eulerAngles);
}

}  // namespace presentation
