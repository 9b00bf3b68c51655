/*
 * Easing formulas as pure functions of the clamped time, plus their names. A new ease needs a case
 * in both switches, or it falls through to linear motion and the name "?".
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

constexpr float PI = 3.14159265358979323846f;
// How far Back eases pull past their end: about 10 % of the distance.
constexpr float BACK_OVERSHOOT = 1.70158f;

// n is d squared, so the first arc reaches exactly 1 at t = 1 / d. Each later shift centres its
// arc on its lowest point: t = 0.5 falls in the second, becomes about -0.045 and gives 0.765625.
float OutBounce(float t) {
    // Four parabolic hops, each lower than the one before, landing on 1.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // The Out forms are the In forms mirrored: 1 - In(1 - t).
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so they join without a jump.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before rising, so callers must accept values below
            // 0.
            return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT);
        }
        case Ease::OutElastic: {
            // The formula gives about 1.0005 at t = 1, so the ends are returned as they are to
            // land exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            // A spring released at 0: decaying swings about 1, three to a second.
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * PI / 3.0f)) +
                   1.0f;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutSine:
            // Half a cosine wave, level at both ends.
            return 0.5f - 0.5f * std::cos(PI * t);
    }
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutSine:
            return "InOutSine";
    }
    return "?";
}

}  // namespace engine::anim
