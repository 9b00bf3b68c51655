/*
 * Makes the padded copy of an RGBA image: PaddedSide picks each side and PadImage fills the result
 * by clamping to the last row and column.
 */
#include "engine/render/texture_padding.h"

#include <algorithm>
#include <cstring>

namespace engine::render {

bool IsPowerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit: 8 gives 0, 6 gives 4.
    return n > 0 && (n & (n - 1)) == 0;
}

int PaddedSide(int side) {
    if (!IsPowerOfTwo(side)) return side;
    return side == 1 ? 3 : side + 1;  // 2 is a power of two too
}

void PadImage(std::span<const std::uint8_t> rgba, int width, int height, int paddedWidth,
              int paddedHeight, std::vector<std::uint8_t>& out) {
    const auto row = static_cast<std::size_t>(width) * 4;
    const auto paddedRow = static_cast<std::size_t>(paddedWidth) * 4;
    out.resize(paddedRow * static_cast<std::size_t>(paddedHeight));
    for (int y = 0; y < paddedHeight; ++y) {
        // Rows past the image reread row height - 1, so height and width must be at least 1.
        const std::uint8_t* source = rgba.data() + static_cast<std::size_t>(std::min(y, height - 1)) * row;
        std::uint8_t* target = out.data() + static_cast<std::size_t>(y) * paddedRow;
        std::memcpy(target, source, row);
        for (int x = width; x < paddedWidth; ++x) std::memcpy(target + static_cast<std::size_t>(x) * 4, source + row - 4, 4);
    }
}

}  // namespace engine::render
