#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

// A software GL driver (llvmpipe, what a desktop without a GPU driver and a virtual display
// give) compiles a drawing program for each kind of texture it samples, and whether each side
// is a power of two makes four kinds: up to three programs more for the first frame, 50 to 70 ms
// each without a shader cache. A GL device therefore makes every texture with both sides not a
// power of two: a side that is one gets a pixel more, a copy of the last column or row (so
// filtering at the edge sees the edge's own colour, as clamping would), and the texture
// coordinates are scaled to the image's part.
// SDL's software renderer has no such programs: its textures keep their size.
bool IsPowerOfTwo(int n);
// The side a texture of `side` pixels is made with: side + 1 for a power of two (3 for 1),
// else side.
int PaddedSide(int side);
// The width × height RGBA image in a paddedWidth × paddedHeight one, the last column and row
// repeated into the extra pixels.
void PadImage(std::span<const std::uint8_t> rgba, int width, int height, int paddedWidth,
              int paddedHeight, std::vector<std::uint8_t>& out);

}  // namespace engine::render
