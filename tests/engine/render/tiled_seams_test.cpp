// Tiled backdrops at window sizes where a tile is not a whole number of pixels: the tiles must
// meet without a gap or a darker line where one tile ends and the next begins.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/render/render_fixture.h"

namespace engine::render::test {
namespace {

constexpr Rgb RED{255, 0, 0};

struct SeamCase {
    const char* name;
    int width, height;
    float orthographicSize;  // half the visible height in world units
    // The object's scale, its tiled size shrunk by as much: a theme's larger (or smaller) tiles
    // over the same area, as a themed backdrop grows them.
    float scale = 1.0f;
};

class TiledSeamsTest : public RenderScene, public ::testing::WithParamInterface<SeamCase> {};

// Counts the pixels inside the tiled area (two pixels in from its outline) that are not the
// tile's own colour.
int OffColourPixels(const Image& image, int left, int top, int right,
                    int bottom, std::string* first) {
    int bad = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const std::uint8_t* p = image.At(x, y);
            if (!Near({p[0], p[1], p[2]}, RED, 6)) {
                if (bad++ == 0 && first) {
                    *first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is (" +
                             std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
                             std::to_string(p[2]) + ")";
                }
            }
        }
    }
    return bad;
}

TEST_P(TiledSeamsTest, OpaqueTilesLeaveNoSeamAtFractionalScales) {
    const SeamCase& c = GetParam();
    Install(c.width, c.height);
    camera->SetOrthographicSize(c.orthographicSize);
    // 4.5 x 3.5 tiles of the 1 x 1 red square about the world origin
    SpriteRenderer* tiles = AddSprite("red", {0.0f, 0.0f});
    tiles->SetTiledSize(Vec2{4.5f / c.scale, 3.5f / c.scale});
    tiles->transform().SetLocalScale({c.scale, c.scale, 1.0f});
    Capture();
    const float pixelsPerUnit = c.height / (2.0f * c.orthographicSize);
    const int cx = c.width / 2, cy = c.height / 2;
    const int halfW = static_cast<int>(2.25f * pixelsPerUnit) - 2;
    const int halfH = static_cast<int>(1.75f * pixelsPerUnit) - 2;
    std::string first;
    EXPECT_EQ(OffColourPixels(image, cx - halfW, cy - halfH, cx + halfW, cy + halfH, &first), 0)
        << "first off-colour pixel " << first;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TiledSeamsTest,
                         ::testing::Values(SeamCase{"Portrait", 720, 1280, 8.77f},
                                           SeamCase{"Landscape", 1280, 720, 5.5f},
                                           SeamCase{"OddSize", 733, 1111, 5.13f},
                                           SeamCase{"Small", 360, 640, 9.91f},
                                           SeamCase{"GrownTiles", 720, 1280, 8.77f, 1.3f},
                                           SeamCase{"ShrunkTiles", 733, 1111, 5.13f, 0.8f}),
                         [](const ::testing::TestParamInfo<SeamCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::render::test
