#pragma once

#include <array>
#include <cstddef>

#include <nlohmann/json.hpp>

namespace themes {

// Reads a JSON array of exactly N numbers ([x, y] pivots, [l, b, r, t] borders) into out.
// False, leaving out partly written, when the value has another shape.
template <typename Json, std::size_t N>
bool ReadNumbers(const Json& value, std::array<float, N>& out) {
    if (!value.is_array() || value.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].template get<float>();
    }
    return true;
}

}  // namespace themes
