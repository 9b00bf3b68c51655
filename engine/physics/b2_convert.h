#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/vec.h"

namespace engine::physics {

// Internal conversions between the engine's types and Box2D's. Box2D works in metres and
// radians like we do inside; degrees exist only at the component API.
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Degrees in (-180, 180].
inline float WrapDegrees(float degrees) {
    float r = std::remainder(degrees, 360.0f);
    return r <= -180.0f ? r + 360.0f : r;
}

// The angle equal to targetRadians modulo a full turn that lies nearest to currentRadians.
// Box2D angles are unbounded while transforms report 0..360 degrees; without this a body at
// -10 degrees teleported to "350" would be seen by a hinge limit as a whole turn away.
inline float NearestEquivalentAngle(float currentRadians, float targetRadians) {
    constexpr float TWO_PI = 6.28318530717958647692f;
    return currentRadians + std::remainder(targetRadians - currentRadians, TWO_PI);
}

}  // namespace engine::physics
