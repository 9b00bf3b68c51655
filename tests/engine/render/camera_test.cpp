// Camera conversions and the letterboxed game area.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"

namespace engine::render {
namespace {

// Checks how a 9:16 game area is placed in a window of any shape and how a camera converts between
// world, viewport and screen coordinates inside it. Layout cases run as a table, without a
// runtime. Camera tests build a fresh runtime each, and one adds a render system whose device is
// resized, with a frame stepped before the camera is read again. Sorting layers and hex colours
// are covered at the end.
struct LetterboxCase {
    int width, height;
    PixelRect expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LetterboxCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, GameAreaIsTheLargestCentred9By16Area) {
    const LetterboxCase& c = GetParam();
    ScreenLayout layout = ScreenLayout::Letterbox(c.width, c.height);
    EXPECT_EQ(layout.gameArea, c.expected);
    EXPECT_EQ(layout.targetWidth, c.width);
    EXPECT_EQ(layout.targetHeight, c.height);
}

// Sizes and offsets round down. For 1920 × 1080 the width is 1080 × 9 / 16 = 607.5, giving 607,
// and the left bar is (1920 - 607) / 2 = 656.5, giving 656.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxTest,
    ::testing::Values(LetterboxCase{720, 1280, {0, 0, 720, 1280}},  // exactly 9:16
                      LetterboxCase{1440, 2560, {0, 0, 1440, 2560}},
                      LetterboxCase{1920, 1080, {656, 0, 607, 1080}},  // landscape: pillarbox
                      LetterboxCase{1000, 1280, {140, 0, 720, 1280}},
                      LetterboxCase{720, 2000, {0, 360, 720, 1280}},  // taller: bars top and bottom
                      LetterboxCase{
                          1081, 1920, {0, 0, 1080, 1920}},  // odd pixel goes to the right bar
                      LetterboxCase{900, 1601, {0, 0, 900, 1600}},
                      LetterboxCase{0, 0, {0, 0, 0, 0}}));  // minimised window

TEST(ScreenLayoutTest, ScreenAndTargetPixelsConvertBothWays) {
    ScreenLayout layout = ScreenLayout::Letterbox(1920, 1080);
    // Screen (0,0) is the game area's bottom-left corner; y grows upwards.
    EXPECT_EQ(layout.ScreenToTarget({0, 0}), (Vec2{656, 1080}));
    // Target y grows downwards, so the top of the game area is 0. The right edge is 656 + 607 =
    // 1263.
    EXPECT_EQ(layout.ScreenToTarget({607, 1080}), (Vec2{1263, 0}));
    // The last point lies outside the game area: conversions must not clamp, or it would not come
    // back.
    for (Vec2 p : {Vec2{1, 2}, Vec2{300.5f, 17.25f}, Vec2{-40, 2000}}) {
        Vec2 back = layout.TargetToScreen(layout.ScreenToTarget(p));
        EXPECT_FLOAT_EQ(back.x, p.x);
        EXPECT_FLOAT_EQ(back.y, p.y);
    }
}

class CameraTest : public ::testing::Test {
  protected:
    // The orthographic size is half the visible height in world units, so 2.5 shows 5 units from
    // bottom to top.
    Camera* MakeCamera(Vec2 position, float size) {
        Object* o = runtime.world().CreateObject("Camera");
        o->transform().SetPosition({position.x, position.y, -10.0f});
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
    Runtime runtime{Runtime::Options{true, 1, -1}};
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    Camera* cam = MakeCamera({1.0f, 2.0f}, 2.5f);  // 256 screen pixels per unit at 720 × 1280
    // No render system has been added here, so the camera works with its default area of 720 ×
    // 1280.
    ASSERT_EQ(cam->pixelWidth(), 720);
    ASSERT_EQ(cam->pixelHeight(), 1280);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 256.0f);
    EXPECT_EQ(cam->WorldToScreenPoint(Vec2{1.0f, 2.0f}), (Vec2{360, 640}));
    // One unit right and one down from the centre: 360 + 256 = 616 and 640 - 256 = 384, as screen
    // y grows upwards.
    EXPECT_EQ(cam->WorldToScreenPoint(Vec2{2.0f, 1.0f}), (Vec2{616, 384}));
    EXPECT_EQ(cam->WorldToViewportPoint(Vec2{1.0f, 2.0f}), (Vec2{0.5f, 0.5f}));
    Vec2 topRight = cam->ViewportToWorldPoint({1.0f, 1.0f});
    // Half the width is half the height times the aspect ratio 720 / 1280 = 0.5625, that is
    // 1.40625 units.
    EXPECT_FLOAT_EQ(topRight.x, 1.0f + 2.5f * 0.5625f);
    EXPECT_FLOAT_EQ(topRight.y, 4.5f);
    Rect bounds = cam->WorldBounds();
    EXPECT_FLOAT_EQ(bounds.height, 5.0f);
    EXPECT_FLOAT_EQ(bounds.width, 2.8125f);
    EXPECT_FLOAT_EQ(bounds.x, 1.0f - 1.40625f);

    for (Vec2 w : {Vec2{0, 0}, Vec2{-3.7f, 12.25f}, Vec2{1.0f / 3.0f, -0.001f}}) {
        Vec2 s = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
        EXPECT_NEAR(s.x, w.x, 1e-5f);
        EXPECT_NEAR(s.y, w.y, 1e-5f);
        Vec2 v = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w));
        EXPECT_NEAR(v.x, w.x, 1e-5f);
        EXPECT_NEAR(v.y, w.y, 1e-5f);
    }
}

TEST_F(CameraTest, FollowsTheGameAreaOfTheRenderSystem) {
    // Added before the camera is made, because the camera picks up the game area when it is
    // enabled.
    auto& render =
        runtime.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>(1920, 1080)));
    Camera* cam = MakeCamera({0.0f, 0.0f}, 5.0f);
    EXPECT_EQ(cam->pixelWidth(), 607);  // learnt when enabled
    EXPECT_EQ(cam->pixelHeight(), 1080);

    static_cast<NullDevice&>(render.device()).Resize(720, 1280);
    // The camera sees the new size only after a frame has run.
    runtime.StepFrames(1);
    EXPECT_EQ(cam->pixelWidth(), 720);
    EXPECT_EQ(cam->pixelHeight(), 1280);

    // The renderers' matrix is the screen conversion followed by the letterbox placement.
    static_cast<NullDevice&>(render.device()).Resize(1000, 1280);
    // At 1000 × 1280 the area starts at x = 140, so a matrix that left out the letterbox offset
    // would fail here.
    runtime.StepFrames(1);
    Affine2 toTarget = cam->WorldToTarget(render.layout());
    for (Vec2 w : {Vec2{0, 0}, Vec2{1.5f, -2.0f}}) {
        // At 128 pixels per unit, world (1.5, -2) is screen (552, 384) and target (140 + 552, 1280
        // - 384) = (692, 896).
        Vec2 expected = render.layout().ScreenToTarget(cam->WorldToScreenPoint(w));
        Vec2 got = toTarget.Apply(w);
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
    }
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOneAndForgetsDisabledOnes) {
    EXPECT_EQ(Camera::Main(runtime.world()), nullptr);
    Camera* first = MakeCamera({0, 0}, 5.0f);
    Camera* tagged = MakeCamera({0, 0}, 5.0f);
    // With no tag set, the earlier camera wins.
    EXPECT_EQ(Camera::Main(runtime.world()), first);
    tagged->object().SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(runtime.world()), tagged);
    tagged->object().SetActive(false);
    EXPECT_EQ(Camera::Main(runtime.world()), first);
    first->SetEnabled(false);
    // One camera is disabled as a component and the other through its inactive object. Either is
    // enough to rule a camera out.
    EXPECT_EQ(Camera::Main(runtime.world()), nullptr);
    tagged->object().SetActive(true);
    EXPECT_EQ(Camera::Main(runtime.world()), tagged);
}

TEST(SortingLayersTest, BuiltInLayersAndAddedOnesKeepTheirOrder) {
    SortingLayers layers;
    EXPECT_LT(layers.Value("Default"), layers.Value("UI.1"));
    EXPECT_LT(layers.Value("UI.1"), layers.Value("UI.2"));
    EXPECT_LT(layers.Value("UI.2"), layers.Value("Modals"));
    unsigned before = layers.generation();
    // The second argument names the layer to insert below. Without it, as in the next call, the
    // layer goes on top.
    layers.Add("Background", "Default");
    layers.Add("Overlay");
    EXPECT_GT(layers.generation(), before);
    EXPECT_LT(layers.Value("Background"), layers.Value("Default"));
    EXPECT_GT(layers.Value("Overlay"), layers.Value("Modals"));
    // An unknown name falls back to the default layer instead of failing.
    EXPECT_EQ(layers.Value("nope"), layers.Value("Default"));
    EXPECT_EQ(layers.Add("UI.1"), layers.Value("UI.1"));  // adding again changes nothing
    // Four built-in layers and two added ones. Adding "UI.1" again must not make a seventh.
    EXPECT_EQ(layers.Names().size(), 6u);
}

// Six digits give an opaque colour, eight add alpha, and the leading # is optional. Malformed or
// null input gives white, so callers cannot tell an error from a real white.
TEST(ColorTest, FromHexReadsRgbAndRgbaAndRejectsTheRest) {
    EXPECT_EQ(Color::FromHex("#ff8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Color::FromHex("00ff0080"), Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(Color::FromHex("#ff80"), Color::White());
    EXPECT_EQ(Color::FromHex("#gg0000"), Color::White());
    EXPECT_EQ(Color::FromHex(nullptr), Color::White());
}

}  // namespace
}  // namespace engine::render
