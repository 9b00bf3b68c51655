// Textures of a GL device are made with no side a power of two: the sides it pads and the
// pixels it pads them with.
#include "engine/render/texture_padding.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(TexturePadding, OnlyPowersOfTwoGrowByOnePixel) {
    struct Case {
        int side, padded;
    };
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{4, 5}, Case{6, 6}, Case{64, 65},
                          Case{100, 100}, Case{1023, 1023}, Case{1024, 1025}, Case{2048, 2049}}) {
        EXPECT_EQ(PaddedSide(c.side), c.padded) << c.side;
        EXPECT_FALSE(IsPowerOfTwo(PaddedSide(c.side))) << c.side;
    }
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_FALSE(IsPowerOfTwo(-4));
}

TEST(TexturePadding, TheImageSitsInTheCornerAndItsEdgesRepeat) {
    // 2 × 2, each pixel's red its index: padded to 3 × 3, the last column and row repeat.
    const std::vector<std::uint8_t> image = {0, 9, 9, 255, 1, 9, 9, 128,
                                             2, 9, 9, 255, 3, 9, 9, 0};
    std::vector<std::uint8_t> out;
    PadImage(image, 2, 2, 3, 3, out);
    ASSERT_EQ(out.size(), 3u * 3u * 4u);
    const int red[3][3] = {{0, 1, 1}, {2, 3, 3}, {2, 3, 3}};
    const int alpha[3][3] = {{255, 128, 128}, {255, 0, 0}, {255, 0, 0}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* p = &out[static_cast<std::size_t>(y * 3 + x) * 4];
            EXPECT_EQ(p[0], red[y][x]) << x << "," << y;
            EXPECT_EQ(p[1], 9);
            EXPECT_EQ(p[3], alpha[y][x]) << x << "," << y;
        }
    }
    // Only one side padded: the rows keep their width.
    PadImage(image, 2, 2, 2, 3, out);
    ASSERT_EQ(out.size(), 2u * 3u * 4u);
    EXPECT_EQ(out[4 * 4], 2);
    EXPECT_EQ(out[5 * 4], 3);
}

}  // namespace
}  // namespace engine::render
