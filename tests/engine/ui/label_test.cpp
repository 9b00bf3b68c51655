#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sdl/ttf_text_rasterizer.h"
#include "engine/ui/text_image.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// The label's draw items of the last frame (labels are the only textured items here).
std::vector<render::DrawItem> TextItems(UiFixture& f) {
    std::vector<render::DrawItem> out;
    for (const auto& item : f.render->lastDrawList().items()) {
        if (item.texture != render::WHITE_TEXTURE) out.push_back(item);
    }
    return out;
}

TEST(LabelTest, PictureIsCachedUntilItsPixelsChange) {
    UiFixture f;
    ui::Label* label =
        ui::CreateLabel(f.world(), "Coins", &f.canvasObject(), {400, 200}, "x 12,345", 40);
    f.Step(3);
    EXPECT_EQ(label->rasterizeCount(), 1);
    EXPECT_EQ(f.nullDevice->textureCount(), 1u);

    // Fades and tints only change the vertex colour.
    label->SetAlpha(0.5f);
    label->SetTint(render::Color(0.5f, 0.5f, 0.5f, 1.0f));
    f.Step();
    EXPECT_EQ(label->rasterizeCount(), 1);
    ASSERT_EQ(TextItems(f).size(), 1u);
    EXPECT_FLOAT_EQ(TextItems(f)[0].vertices[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(TextItems(f)[0].vertices[0].color.r, 0.5f);

    // New text, a new colour, a new size: a new picture, in place of the old texture.
    label->SetText("x 12,346");
    f.Step();
    label->SetColor(render::Color(1, 0, 0, 0.5f));
    f.Step();
    label->SetFontSize(60);
    f.Step();
    EXPECT_EQ(label->rasterizeCount(), 4);
    EXPECT_EQ(f.nullDevice->textureCount(), 1u);

    // Hidden: not drawn, kept; destroyed: freed.
    label->object().SetActive(false);
    f.Step();
    EXPECT_TRUE(TextItems(f).empty());
    EXPECT_EQ(f.nullDevice->textureCount(), 1u);
    label->object().Destroy();
    f.Step();
    EXPECT_EQ(f.nullDevice->textureCount(), 0u);
}

struct AlignCase {
    ui::TextAnchor anchor;
    // Where the text block's top-left corner lands, in target pixels. The label's rectangle
    // is 400 × 200 canvas units at the canvas centre: target x 260..460, y 590..690. "abcd" at
    // 40 units is 20 px high and 40 px wide.
    float x, y;
};

TEST(LabelTest, NineAlignmentsPlaceTheBlock) {
    const AlignCase cases[] = {
        {ui::TextAnchor::UpperLeft, 260, 590},    {ui::TextAnchor::UpperCenter, 340, 590},
        {ui::TextAnchor::UpperRight, 420, 590},   {ui::TextAnchor::MiddleLeft, 260, 630},
        {ui::TextAnchor::MiddleCenter, 340, 630}, {ui::TextAnchor::MiddleRight, 420, 630},
        {ui::TextAnchor::LowerLeft, 260, 670},    {ui::TextAnchor::LowerCenter, 340, 670},
        {ui::TextAnchor::LowerRight, 420, 670},
    };
    for (const AlignCase& c : cases) {
        UiFixture f;
        ui::Label* label =
            ui::CreateLabel(f.world(), "L", &f.canvasObject(), {400, 200}, "abcd", 40);
        label->SetAlignment(c.anchor);
        f.Step();
        auto items = TextItems(f);
        ASSERT_EQ(items.size(), 1u);
        // The picture has a transparent margin around the block.
        float pad =
            static_cast<float>((items[0].vertices[1].x - items[0].vertices[0].x - 40.0f) / 2.0f);
        EXPECT_NEAR(items[0].vertices[0].x + pad, c.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(items[0].vertices[0].y + pad, c.y, 1e-3f) << static_cast<int>(c.anchor);
    }
}

TEST(LabelTest, WrapsAtItsWidthAndReportsPreferredSize) {
    UiFixture f;
    // 60 canvas units = 30 px: three 10-px characters a line.
    ui::Label* label = ui::CreateLabel(f.world(), "L", &f.canvasObject(), {60, 200}, "aaa bbb", 40);
    f.Step();
    EXPECT_EQ(label->lastLayout().lines.size(), 2u);
    label->SetWrapping(false);
    f.Step();
    EXPECT_EQ(label->lastLayout().lines.size(), 1u);
    Vec2 preferred = label->PreferredSize();
    EXPECT_FLOAT_EQ(preferred.x, 140.0f);  // 7 characters × 10 px, in canvas units
    EXPECT_FLOAT_EQ(preferred.y, 40.0f);
    EXPECT_FLOAT_EQ(label->PreferredSize(60).y, 80.0f);
}

TEST(LabelTest, GradientPresetsByName) {
    UiFixture f;
    ui::Label* label =
        ui::CreateLabel(f.world(), "Title", &f.canvasObject(), {400, 200}, "Well done!", 40);
    f.ui->gradients().Register("Title.Gold", {render::Color::FromBytes(255, 240, 150),
                                              render::Color::FromBytes(230, 140, 0)});
    EXPECT_TRUE(label->SetColorGradientPreset("Title.Gold"));
    ASSERT_TRUE(label->colorGradient().has_value());
    EXPECT_EQ(label->colorGradient()->bottom, render::Color::FromBytes(230, 140, 0));
    EXPECT_FALSE(label->SetColorGradientPreset("Title.Missing"));
    EXPECT_FALSE(label->colorGradient().has_value());
}

TEST(TtfTextRasterizerTest, GameFontsWithFallback) {
    ui::TtfTextRasterizer ttf;
    ASSERT_FALSE(ttf.FaceFile(0).empty()) << "Comfortaa (fonts-comfortaa) not found";
    ASSERT_FALSE(ttf.FaceFile(2).empty()) << "DejaVu Sans not found";
    int regular = ttf.FaceFor("Comfortaa", false, 'A');
    EXPECT_EQ(regular, 0);
    EXPECT_EQ(ttf.FaceFor("Comfortaa", true, 'A'), 1);
    EXPECT_EQ(ttf.FaceFor("Comfortaa", false, 0x2713), 2);  // a check mark Comfortaa lacks
    EXPECT_EQ(ttf.FaceFor("DejaVu Sans", false, 'A'), 2);

    ui::FontMetrics m = ttf.Metrics(regular, 40);
    EXPECT_GT(m.ascent, 20);
    EXPECT_LT(m.descent, 0);
    EXPECT_GE(m.lineSkip, m.height());
    int w1 = ttf.MeasureWidth(regular, 40, "Go");
    int w2 = ttf.MeasureWidth(regular, 40, "Go Go");
    EXPECT_GT(w1, 20);
    EXPECT_GT(w2, 2 * w1);

    // Real glyphs: an "I" is a filled bar down its middle and empty at its sides.
    ui::TextLayout::Options o;
    o.pixelSize = 48;
    ui::TextLayout layout =
        ui::TextLayout::Build(ui::RichText::Parse("I", render::Color::White()), ttf, o);
    ui::TextImage img = ui::TextImage::Compose(layout, ttf, 48, {});
    ASSERT_FALSE(img.image.empty());
    int cx = img.image.width / 2, cy = img.padding + layout.lines[0].baseline - 10;
    EXPECT_GT(img.image.At(cx, cy)[3], 200);
    EXPECT_EQ(img.image.At(1, cy)[3], 0);
    ui::CoverageBitmap outlined;
    EXPECT_TRUE(ttf.Render(regular, 48, 3, "I", outlined));
    ui::CoverageBitmap plain;
    EXPECT_TRUE(ttf.Render(regular, 48, 0, "I", plain));
    EXPECT_EQ(outlined.height, plain.height + 6);
}

}  // namespace
}  // namespace engine::test
