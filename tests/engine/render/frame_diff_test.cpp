// Redrawing only what changed over the kept picture of the frame before must give the very
// pixels of drawing the new frame afresh. Frames of coloured and textured quads, drawn through
// SDL's software renderer offscreen (its surface keeps the last frame, as a window's kept
// picture does), changed in the ways a menu changes between frames.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/frame_diff.h"
#include "engine/render/sdl/sdl_device.h"

namespace engine::render::test {
namespace {

constexpr int W = 120, H = 200;

void Quad(DrawList& list, float x, float y, float w, float h, Color c, TextureId texture = WHITE_TEXTURE,
          int order = 0) {
    const Vertex corners[4] = {{x, y, c, 0, 0}, {x + w, y, c, 1, 0}, {x + w, y + h, c, 1, 1}, {x, y + h, c, 0, 1}};
    list.AddQuad(0, order, texture, corners);
}

// A background, a card, a pulsing button with a label over it, a scrolling list clipped to a
// window, a half-transparent veil.
DrawList Base(TextureId label) {
    DrawList list;
    Quad(list, 0, 0, W, H, Color{0.4f, 0.25f, 0.1f, 1.0f});
    Quad(list, 10, 10, 100, 60, Color{0.9f, 0.85f, 0.7f, 1.0f});
    Quad(list, 60, 30, 40, 20, Color{0.2f, 0.7f, 0.3f, 1.0f});
    Quad(list, 62, 32, 30, 12, Color{1, 1, 1, 1}, label);
    for (int i = 0; i < 4; ++i) {
        DrawItem& row = list.AddQuad(0, 0, WHITE_TEXTURE, {{10, 90.0f + i * 30, Color{0.1f, 0.3f, 0.8f, 1}, 0, 0},
                                                           {110, 90.0f + i * 30, Color{0.1f, 0.3f, 0.8f, 1}, 1, 0},
                                                           {110, 110.0f + i * 30, Color{0.1f, 0.3f, 0.8f, 1}, 1, 1},
                                                           {10, 110.0f + i * 30, Color{0.1f, 0.3f, 0.8f, 1}, 0, 1}});
        row.clipX = 5.5f, row.clipY = 85.25f, row.clipWidth = 110, row.clipHeight = 80;
    }
    Quad(list, 0, 150, W, 50, Color{0, 0, 0, 0.4f});
    return list;
}

struct ChangeCase {
    const char* name;
    std::function<void(DrawList&)> change;
    bool repaintLabel = false;  // the label's texture gets new pixels
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PartialRedraw : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PartialRedraw, GivesThePixelsOfAFullRedraw) {
    auto device = SdlDevice::CreateOffscreen(W, H);
    ASSERT_NE(device, nullptr);
    std::vector<std::uint8_t> red(8 * 8 * 4), blue(8 * 8 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 250, red[i + 3] = 255;
        blue[i + 2] = 250, blue[i + 3] = (i / 4) % 3 == 0 ? 255 : 120;
    }
    TextureId label = device->CreateTexture(8, 8, red);
    const Color clear{0, 0, 0, 1};

    DrawList before = Base(label);
    DrawList after = Base(label);
    GetParam().change(after);

    // The new frame drawn afresh, with the label's new pixels if it gets them.
    if (GetParam().repaintLabel) device->UpdateTexture(label, blue);
    device->BeginFrame(clear);
    device->Draw(after);
    std::vector<std::uint8_t> full;
    ASSERT_TRUE(device->ReadPixels(full));
    device->EndFrame();

    // The frame before, then only its changes.
    if (GetParam().repaintLabel) device->UpdateTexture(label, red);
    device->BeginFrame(clear);
    device->Draw(before);
    device->EndFrame();
    std::vector<TextureId> updated;
    device->TakeUpdatedTextures(updated);
    if (GetParam().repaintLabel) device->UpdateTexture(label, blue);
    device->TakeUpdatedTextures(updated);
    PixelRect area = FrameDiff::ChangedArea(before, after, {0, 0, W, H}, updated);
    ASSERT_FALSE(area.empty());
    EXPECT_LT(area.width * area.height, W * H) << "a small change redraws a small area";
    DrawList within;
    FrameDiff::ItemsWithin(after, area, within);
    device->BeginFrameArea(clear, area.x, area.y, area.width, area.height);
    device->Draw(within);
    std::vector<std::uint8_t> partial;
    ASSERT_TRUE(device->ReadPixels(partial));
    device->EndFrame();

    ASSERT_EQ(partial.size(), full.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < full.size(); ++i) differing += partial[i] != full[i];
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRedraw,
    ::testing::Values(
        ChangeCase{"ButtonGrows",
                   [](DrawList& l) {
                       auto& v = l.items()[2].vertices;
                       v[0].x -= 1.5f, v[0].y -= 1.5f, v[1].x += 1.5f, v[1].y -= 1.5f;
                       v[2].x += 1.5f, v[2].y += 1.5f, v[3].x -= 1.5f, v[3].y += 1.5f;
                   }},
        ChangeCase{"LabelFades", [](DrawList& l) {
                       for (auto& v : l.items()[3].vertices) v.color.a = 0.5f;
                   }},
        ChangeCase{"ListScrollsUnderItsClip", [](DrawList& l) {
                       for (std::size_t i = 4; i < 8; ++i)
                           for (auto& v : l.items()[i].vertices) v.y -= 7.25f;
                   }},
        ChangeCase{"CardGoesAway", [](DrawList& l) { l.items().erase(l.items().begin() + 1); }},
        ChangeCase{"BadgeAppearsOnTop", [](DrawList& l) { Quad(l, 95, 5, 20, 20, Color{1, 0, 0, 0.8f}, WHITE_TEXTURE, 5); }},
        ChangeCase{"LabelRepaintedInPlace", [](DrawList&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDiffArea, TheSameFrameChangesNothing) {
    DrawList a = Base(WHITE_TEXTURE), b = Base(WHITE_TEXTURE);
    EXPECT_TRUE(FrameDiff::ChangedArea(a, b, {0, 0, W, H}).empty());
    EXPECT_FALSE(FrameDiff::ChangedArea(a, b, {0, 0, W, H}, {WHITE_TEXTURE}).empty());
}

}  // namespace
}  // namespace engine::render::test
