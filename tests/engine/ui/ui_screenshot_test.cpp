// Draws small screens headless through SDL's software renderer and checks pixels where
// images and text must and must not be.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/engine_services.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

namespace engine::test {
namespace {

struct Rgb {
    int r, g, b;
};

class UiScreenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        render::EngineServicesOptions options;
        options.device = render::EngineServicesOptions::Device::Offscreen;
        std::string error;
        auto installed = render::InstallEngineServices(runtime, options, &error);
        ASSERT_TRUE(installed) << error;
        renderSystem = installed->render;
        Object* cam = runtime.world().CreateObject("Main Camera");
        cam->SetTag(render::Camera::MAIN_CAMERA_TAG);
        cam->AddComponent<render::Camera>()->SetBackgroundColor(
            render::Color::FromBytes(10, 20, 30));
        canvas = ui::CreateCanvas(runtime.world(), "Canvas");
    }
    void Capture() {
        runtime.StepFrames(1);
        ASSERT_TRUE(renderSystem->CaptureFrame(runtime, image));
        if (const char* dir = std::getenv("GIZMO_UI_SHOT_DIR")) {
            renderSystem->SaveScreenshot(
                runtime, std::string(dir) + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".png");
        }
    }
    Rgb At(int x, int y) const {
        const std::uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    Object& root() { return canvas->object(); }

    Runtime runtime;
    render::RenderSystem* renderSystem = nullptr;
    ui::Canvas* canvas = nullptr;
    render::Image image;
};

constexpr Rgb BACKGROUND{10, 20, 30};

TEST_F(UiScreenshot, ImagesFillTheirRectanglesInHierarchyOrderAndFade) {
    // 400 × 200 units at canvas (0, 400): target x 260..460, y 390..490.
    ui::Image* red =
        ui::CreateImage(runtime.world(), "Red", &root(), {400, 200}, render::Color(1, 0, 0));
    red->rectTransform().SetAnchoredPosition({0, 400});
    // Blue over its right half, later in the hierarchy.
    ui::Image* blue =
        ui::CreateImage(runtime.world(), "Blue", &root(), {200, 200}, render::Color(0, 0, 1));
    blue->rectTransform().SetAnchoredPosition({100, 400});
    // A half-faded green group lower down.
    ui::Image* green =
        ui::CreateImage(runtime.world(), "Green", &root(), {200, 200}, render::Color(0, 1, 0));
    green->rectTransform().SetAnchoredPosition({0, -400});
    green->object().AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    Capture();
    EXPECT_TRUE(Near(At(300, 440), {255, 0, 0}));
    EXPECT_TRUE(Near(At(420, 440), {0, 0, 255}));
    EXPECT_TRUE(Near(At(262, 392), {255, 0, 0}));
    EXPECT_TRUE(Near(At(257, 440), BACKGROUND));
    EXPECT_TRUE(Near(At(300, 494), BACKGROUND));
    EXPECT_TRUE(Near(At(360, 840), {5, 138, 15}, 4));  // half green over the background
}

TEST_F(UiScreenshot, TextDrawsInsideItsRectangleOnly) {
    ui::Image* panel =
        ui::CreateImage(runtime.world(), "Panel", &root(), {1000, 300}, render::Color::Black());
    ui::Label* label = ui::CreateLabel(runtime.world(), "Title", &panel->object(), {}, "HHHH", 200);
    label->rectTransform().Stretch();
    label->SetColor(render::Color(1, 1, 0));
    Capture();
    // The block is centred: "HHHH" at 100 px per em is some 300 px wide around x 360. Count
    // yellow pixels inside the panel's middle band and outside it.
    int inside = 0, outsidePanel = 0;
    for (int y = 565; y < 715; ++y) {
        for (int x = 110; x < 610; ++x) {
            Rgb p = At(x, y);
            bool yellow = p.r > 200 && p.g > 200 && p.b < 60;
            if (yellow && x > 200 && x < 520) ++inside;
            if (yellow && (x <= 200 || x >= 520)) ++outsidePanel;
        }
    }
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outsidePanel, 0);
    // The gap between the first two letters' bars is black: real glyphs, not a filled box.
    int yellowRuns = 0;
    bool was = false;
    for (int x = 200; x < 520; ++x) {
        Rgb p = At(x, 640);
        bool yellow = p.r > 200 && p.g > 200 && p.b < 60;
        if (yellow && !was) ++yellowRuns;
        was = yellow;
    }
    EXPECT_EQ(yellowRuns, 8);  // two vertical bars per H, four H
}

TEST_F(UiScreenshot, ScrollViewClipsItsContent) {
    // A 400 × 400 view at the centre (target 260..460 × 540..740) with a tall green content.
    ui::ScrollViewParts parts =
        ui::CreateScrollView(runtime.world(), "List", &root(), {400, 400}, 1200);
    ui::Image* item = ui::CreateImage(runtime.world(), "Item", &parts.content->object(), {},
                                      render::Color(0, 1, 0));
    item->rectTransform().Stretch();
    Capture();
    EXPECT_TRUE(Near(At(360, 545), {0, 255, 0}));
    EXPECT_TRUE(Near(At(360, 735), {0, 255, 0}));
    EXPECT_TRUE(Near(At(360, 760), BACKGROUND));  // the content goes on below, clipped
    EXPECT_TRUE(Near(At(360, 530), BACKGROUND));
    // Scrolled so far that nothing is left in view (no springing back).
    parts.scrollView->SetMovementType(ui::ScrollView::MovementType::Unrestricted);
    parts.scrollView->SetContentOffset({0, 1600});
    Capture();
    EXPECT_TRUE(Near(At(360, 640), BACKGROUND));
}

// The nine quads of a sliced image meet without cracks wherever the image sits (the software
// renderer leaves a row open between quads sharing an edge at some fractional positions).
TEST_F(UiScreenshot, SlicedImageHasNoCracks) {
    std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    auto sprite = std::make_shared<render::Sprite>();
    sprite->texture = renderSystem->device().CreateTexture(8, 8, white);
    sprite->rect = {0, 0, 8, 8};
    ui::Image* img = ui::CreateImage(runtime.world(), "Sliced", &root(), {300, 151},
                                     render::Color(1, 0, 0), sprite);
    img->SetSlices({0.25f, 0.5f, 0.25f, 0.5f}, {75, 75, 75, 75});
    for (float dy : {0.0f, 0.25f, 0.5f, 0.7f, 1.0f, 1.5f, 2.3f}) {
        img->rectTransform().SetAnchoredPosition({0.3f, dy});
        Capture();
        int first = -1, last = -1, cracks = 0;
        for (int y = 540; y < 740; ++y) {
            if (!Near(At(360, y), {255, 0, 0})) continue;
            if (first < 0) first = y;
            last = y;
        }
        for (int y = first; y <= last; ++y) cracks += Near(At(360, y), {255, 0, 0}) ? 0 : 1;
        EXPECT_GE(last - first, 74) << dy;
        EXPECT_EQ(cracks, 0) << dy;
    }
}

}  // namespace
}  // namespace engine::test
