#pragma once

#include <vector>

#include "engine/render/color.h"

namespace engine::anim {

// A value over 0..1 (a particle's life) given by keys and straight lines between them; before
// the first key and after the last it holds their values. No keys: constant 1.
class Curve {
  public:
    struct Key {
        float time;
        float value;
    };
    Curve() = default;
    Curve(std::vector<Key> keys);
    // From a to b over the whole span.
    static Curve Linear(float a, float b) { return Curve({{0.0f, a}, {1.0f, b}}); }

    float Evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Key> keys_;
};

// Colours over 0..1 the same way (white without keys).
class ColorCurve {
  public:
    struct Key {
        float time;
        render::Color color;
    };
    ColorCurve() = default;
    ColorCurve(std::vector<Key> keys);
    static ColorCurve Linear(render::Color a, render::Color b) {
        return ColorCurve({{0.0f, a}, {1.0f, b}});
    }

    render::Color Evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Key> keys_;
};

}  // namespace engine::anim
