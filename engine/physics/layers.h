#pragma once

#include <array>
#include <cstdint>

namespace engine::physics {

// A set of object layers (0..31), one bit per layer, as taken by the queries.
using LayerMask = std::uint32_t;

constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
constexpr int LAYER_COUNT = 32;

// The mask holding just this layer; layers outside 0..31 give the empty mask.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < LAYER_COUNT ? LayerMask{1} << layer : LayerMask{0};
}

// Which pairs of layers touch each other. Symmetric; every pair touches until told otherwise.
class LayerMatrix {
  public:
    LayerMatrix() { rows_.fill(ALL_LAYERS); }

    // Answers false for a layer outside 0..31.
    bool Collides(int a, int b) const {
        if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) return false;
        return (rows_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
    }
    // Ignored for a layer outside 0..31.
    void Set(int a, int b, bool collide) {
        if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) return;
        auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
        if (collide) {
            rows_[ua] |= LayerBit(b);
            rows_[ub] |= LayerBit(a);
        } else {
            rows_[ua] &= ~LayerBit(b);
            rows_[ub] &= ~LayerBit(a);
        }
    }
    // The layers that layer touches.
    LayerMask Row(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT ? rows_[static_cast<std::size_t>(layer)] : 0;
    }

  private:
    std::array<LayerMask, LAYER_COUNT> rows_{};
};

}  // namespace engine::physics
