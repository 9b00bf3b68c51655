/*
 * Evaluates a breakpoint curve. The constructors leave a sorted list with at least one point, and
 * At relies on both as it scans for the first point later than the given time.
 */
#include "engine/audio/synth/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::audio {

Curve::Curve(std::initializer_list<Point> points) : Curve(std::vector<Point>(points)) {}

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
    if (points_.empty()) {
        points_.push_back({0.0, 0.0});
    }
    // Points sharing a time keep their given order and form a step: just after it, the last one
    // counts.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.time < b.time; });
}

double Curve::At(double time) const {
    if (time <= points_.front().time) {
        return points_.front().value;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (time < b.time) {
            const double x = (time - a.time) / (b.time - a.time);
            if (a.value > 0.0 && b.value > 0.0) {
                return a.value * std::pow(b.value / a.value, x);
            }
            if (a.value < 0.0 && b.value < 0.0) {
                // The ratio of two negatives is positive, so pow works: half-way from -200 to -800
                // gives -400.
                return -(-a.value * std::pow(b.value / a.value, x));
            }
            return a.value + (b.value - a.value) * x;
        }
    }
    return points_.back().value;
}

}  // namespace engine::audio
