#pragma once

#include <initializer_list>
#include <vector>

namespace engine::audio {

// A value that changes over a sound's life: breakpoints of (seconds from the layer's start,
// value). Before the first point it holds the first value, after the last the last value.
// Between points of the same sign it moves geometrically (a sweep from 200 to 800 Hz passes
// 400 Hz half-way, as the ear hears it), otherwise linearly.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    // Implicit on purpose: a constant is written as a plain number.
    Curve(double value = 0.0) : points_{{0.0, value}} {}
    Curve(std::initializer_list<Point> points);
    // Breakpoints read from content at run time; sorted by time, an empty list is 0.
    explicit Curve(std::vector<Point> points);

    // A sweep from `from` to `to` over `seconds`.
    static Curve Sweep(double from, double to, double seconds) { return {{0.0, from}, {seconds, to}}; }

    double At(double time) const;
    const std::vector<Point>& Points() const { return points_; }

private:
    std::vector<Point> points_;  // by time; never empty
};

}  // namespace engine::audio
