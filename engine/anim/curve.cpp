/*
 * Piecewise linear curves for numbers and colours. Keys are sorted once on construction; Evaluate
 * then deals with no keys, a single key and times outside the keys, and leaves the rest to
 * Segment.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace engine::anim {

namespace {

// Stable, so keys at the same time keep their given order and make a step from the first value to
// the last.
template <class K>
void SortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const K& a, const K& b) { return a.time < b.time; });
}

// Index of the segment [i, i+1] holding t, and the fraction along it.
template <class K>
std::pair<std::size_t, float> Segment(const std::vector<K>& keys, float t) {
    // Needs at least two keys; stopping at the last but one keeps i + 1 in range. Keys at 0, 0.5
    // and 1 with t = 0.75 give segment 1, fraction 0.5.
    std::size_t i = 0;
    while (i + 2 < keys.size() && t > keys[i + 1].time) ++i;
    float span = keys[i + 1].time - keys[i].time;
    float f = span > 0.0f ? (t - keys[i].time) / span : 1.0f;
    return {i, std::clamp(f, 0.0f, 1.0f)};
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto [i, f] = Segment(keys_, t);
    return keys_[i].value + (keys_[i + 1].value - keys_[i].value) * f;
}

ColorCurve::ColorCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

render::Color ColorCurve::Evaluate(float t) const {
    if (keys_.empty()) return render::Color::White();
    if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    auto [i, f] = Segment(keys_, t);
    return render::Color::Lerp(keys_[i].color, keys_[i + 1].color, f);
}

}  // namespace engine::anim
