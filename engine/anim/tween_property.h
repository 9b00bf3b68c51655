#pragma once

#include <array>
#include <functional>

#include "engine/core/vec.h"
#include "engine/render/color.h"

namespace engine {
class Object;
}

namespace engine::anim {

// What a tween or an animator track moves on an object.
enum class TweenProperty {
    LocalPosition,     // Transform, parent's units (x, y, z)
    Position,          // Transform, world (x, y, z)
    AnchoredPosition,  // RectTransform, canvas units (x, y)
    LocalScale,        // Transform (x, y, z)
    Rotation,          // Transform, local angle about z in degrees
    LocalEulerAngles,  // Transform, degrees (x, y, z): turning about y shows a card's edge
    Alpha,             // the object's CanvasGroup, else its UI graphic, else its sprite renderer
    Color,             // the object's UI graphic, else its sprite renderer (r, g, b, a)
    SubtreeAlpha,      // every sprite renderer and UI graphic below, their own alphas times this
};

// A value of up to four channels (a float, a vector, a colour).
struct TweenValue {
    std::array<float, 4> v{0, 0, 0, 0};
    int channels = 1;

    static TweenValue Of(float x) { return {{x, 0, 0, 0}, 1}; }
    static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}, 2}; }
    static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}, 3}; }
    static TweenValue Of(render::Color c) { return {{c.r, c.g, c.b, c.a}, 4}; }
    float AsFloat() const { return v[0]; }
    Vec2 AsVec2() const { return {v[0], v[1]}; }
    Vec3 AsVec3() const { return {v[0], v[1], v[2]}; }
    render::Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }

    // a + (b - a) × t on every channel (t may leave 0..1: overshooting eases).
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        TweenValue out = a;
        for (int i = 0; i < 4; ++i)
            out.v[static_cast<std::size_t>(i)] = a.v[i] + (b.v[i] - a.v[i]) * t;
        return out;
    }
    bool operator==(const TweenValue&) const = default;
};

// Reads and writes one property of one object. Both do nothing (get answers the last value
// written, or zero) once the object or component behind them is gone: `alive` tells.
struct PropertyAccessor {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    std::function<bool()> alive;

    explicit operator bool() const { return get && set && alive; }
};

// The accessor of a property on an object; empty when the object has nothing it applies to
// (an alpha tween on an object with neither graphic, group nor sprite).
PropertyAccessor MakeAccessor(Object& object, TweenProperty property);

// The value a property holds now, for a tween that starts from where things are.
TweenValue CurrentValue(Object& object, TweenProperty property);

}  // namespace engine::anim
