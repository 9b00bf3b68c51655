#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A sliced image at a scale that puts its slice edges between pixels (1080 x 1920: 0.75
// pixels per canvas unit): its nine parts meet on whole pixels, so the software rasterizer
// leaves no hairline between them.
TEST(SlicedImageTest, NineSliceCornersLandOnWholePixels) {
    UiFixture f(1080, 1920);
    auto sprite = std::make_shared<render::Sprite>();
    sprite->name = "UI.Button.Medium";
    sprite->rect = {0, 0, 440, 170};
    sprite->pixelsPerUnit = 1.0f;
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 64.0f;
    ui::Image* image = ui::CreateImage(f.world(), "Tab", &f.canvasObject(), {430, 210},
                                       render::Color::White(), sprite);
    image->SetSlicedBySprite();
    image->rectTransform().SetAnchoredPosition({-452.3f, 117.7f});
    f.Step(2);
    const render::DrawItem* nine = nullptr;
    for (const auto& item : f.render->lastDrawList().items()) {
        if (item.vertices.size() == 36) nine = &item;
    }
    ASSERT_NE(nine, nullptr);
    std::set<float> xs, ys;
    for (const auto& v : nine->vertices) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
        xs.insert(v.x);
        ys.insert(v.y);
    }
    // Neighbouring parts share their edges exactly: four columns and four rows of corners.
    EXPECT_EQ(xs.size(), 4u);
    EXPECT_EQ(ys.size(), 4u);
}

}  // namespace
}  // namespace engine::test
