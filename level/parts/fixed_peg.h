#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace level {

// Keeps its object exactly where it was created, whatever its parent does: it records its
// world pose when created and puts it back after every frame. Pegs carry the tag "Peg".
class FixedPeg : public engine::Component {
public:
    static constexpr const char* TAG = "Peg";

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float rotation_ = 0.0f;
    engine::Vec2 fixedPosition_{};
};

// The axle peg drawn under a switch: upright, straight below the switch's hub by
// offsetY, also while the switch is carried. While neither it nor what it follows has moved
// since it last put itself there (their transforms' versions read the same), it stays put.
class TwoSidedSwitchPeg : public engine::Component {
public:
    engine::Object* parent = nullptr;
    float offsetY = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool Settled() const;

    engine::Vec3 rotation_{};
    engine::Vec2 fixedPosition_{};
    // What it saw when it last put itself in place.
    const engine::Object* placedUnder_ = nullptr;
    float placedOffsetY_ = 0.0f;
    std::uint64_t parentVersion_ = 0;
    std::uint64_t ownVersion_ = 0;
};

}  // namespace level
