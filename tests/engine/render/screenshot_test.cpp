#include <algorithm>
// Renders small scenes headless through SDL's software renderer and checks pixels where
// sprites must and must not be.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/sdl/png_writer.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::test {
namespace {

constexpr Rgb RED{255, 0, 0}, BLUE{0, 0, 255}, GREEN{0, 255, 0}, YELLOW{255, 255, 0},
    BLACK{0, 0, 0};

using ScreenshotTest = RenderScene;

// World (0,0) is target (360,640); one unit is 100 pixels, y up.
TEST_F(ScreenshotTest, SpriteCoversItsWorldRectangleAndNothingElse) {
    Install();
    AddSprite("red", {0.0f, 0.0f});
    Capture();
    ASSERT_EQ(image.width, 720);
    ASSERT_EQ(image.height, 1280);
    EXPECT_TRUE(Near(At(360, 640), RED));
    EXPECT_TRUE(Near(At(312, 592), RED));  // just inside the top-left corner
    EXPECT_TRUE(Near(At(407, 687), RED));  // just inside the bottom-right corner
    EXPECT_TRUE(Near(At(306, 640), BACKGROUND));
    EXPECT_TRUE(Near(At(414, 640), BACKGROUND));
    EXPECT_TRUE(Near(At(360, 586), BACKGROUND));
    EXPECT_TRUE(Near(At(360, 694), BACKGROUND));
    EXPECT_TRUE(Near(At(5, 5), BACKGROUND));
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);
}

struct OverlapCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    Rgb expected;  // at the overlap
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class SortingTest : public RenderScene, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingTest, SortingDecidesWhatIsOnTop) {
    Install();
    services.render->sortingLayers().Add("Background", SortingLayers::DEFAULT);
    const OverlapCase& c = GetParam();
    // Red is always added first, so where layers and orders tie, submission order puts blue on top.
    AddSprite("red", {0.0f, 0.0f}, c.redLayer, c.redOrder);
    AddSprite("blue", {0.5f, 0.5f}, c.blueLayer, c.blueOrder);
    Capture();
    EXPECT_TRUE(Near(At(385, 615), c.expected));  // the overlap
    EXPECT_TRUE(Near(At(330, 670), RED));         // red alone
    EXPECT_TRUE(Near(At(440, 560), BLUE));        // blue alone
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(OverlapCase{"HigherOrderOnTop", "Default", 0, "Default", 1, BLUE},
                      OverlapCase{"LowerOrderBelow", "Default", 1, "Default", 0, RED},
                      OverlapCase{"LayerBeatsOrder", "UI.1", -5, "Default", 10, RED},
                      OverlapCase{"ModalsOverUi", "Modals", 0, "UI.2", 99, RED},
                      OverlapCase{"TieKeepsSubmissionOrder", "Default", 0, "Default", 0, BLUE},
                      OverlapCase{"AddedLayerBehindDefault", "Default", 0, "Background", 100, RED},
                      OverlapCase{"UnknownLayerIsDefault", "NoSuchLayer", 2, "Default", 1, RED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenshotTest, RotationFlipAndForeshorteningFollowTheWorldTransform) {
    Install();
    // "halves" is 2 × 1 units: green left half, yellow right half.
    SpriteRenderer* turned = AddSprite("halves", {0.0f, -3.0f});
    turned->transform().SetRotation(90.0f);  // the left half now points down
    SpriteRenderer* flipped = AddSprite("halves", {-2.0f, 3.0f});
    flipped->SetFlipX(true);
    SpriteRenderer* edgeOn = AddSprite("halves", {2.0f, 3.0f});
    edgeOn->transform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});  // x axis shows at half length
    Capture();

    EXPECT_TRUE(Near(At(360, 990), GREEN));       // world (0, -3.5)
    EXPECT_TRUE(Near(At(360, 890), YELLOW));      // world (0, -2.5)
    EXPECT_TRUE(Near(At(260, 940), BACKGROUND));  // where the unturned sprite's left end would be

    EXPECT_TRUE(Near(At(110, 340), YELLOW));  // world (-2.5, 3): flipped, yellow is on the left
    EXPECT_TRUE(Near(At(210, 340), GREEN));

    EXPECT_TRUE(Near(At(600, 340), YELLOW));      // world (2.4, 3) inside the narrowed sprite
    EXPECT_TRUE(Near(At(640, 340), BACKGROUND));  // world (2.8, 3): past its narrowed right edge
}

TEST_F(ScreenshotTest, ColourTintsAndAlphaBlendsOverTheBackground) {
    Install();
    SpriteRenderer* tinted = AddSprite("pin", {-2.0f, -5.0f});  // white, pivot at its foot
    tinted->SetColor(Color::FromBytes(0, 255, 0));
    SpriteRenderer* faded = AddSprite("red", {2.0f, -5.0f});
    faded->SetAlpha(0.5f);
    AddSprite("ghost", {0.0f, -5.0f});  // a half-transparent red disc from the SVG itself
    SpriteRenderer* hidden = AddSprite("blue", {0.0f, 5.0f});
    hidden->SetEnabled(false);
    Capture();
    // The pin is 1 × 3 units standing on its pivot: world y -5 .. -2.
    EXPECT_TRUE(Near(At(160, 1120), GREEN));                // world (-2, -4.8)
    EXPECT_TRUE(Near(At(160, 860), GREEN));                 // world (-2, -2.2)
    EXPECT_TRUE(Near(At(160, 1160), BACKGROUND));           // world (-2, -5.2): below the foot
    EXPECT_TRUE(Near(At(560, 1140), Rgb{133, 10, 15}, 3));  // half red over the background
    // Blended as straight alpha: premultiplied pixels blended again would come out darker.
    EXPECT_TRUE(Near(At(360, 1140), Rgb{133, 10, 15}, 3));
    EXPECT_TRUE(Near(At(360, 140), BACKGROUND));  // the disabled renderer draws nothing
}

TEST_F(ScreenshotTest, LetterboxKeepsTheGameAreaAndClipsToIt) {
    Install(1000, 1280);  // wider than 9:16: bars of 140 pixels left and right
    AddSprite("red", {0.0f, 0.0f});
    AddSprite("blue", {-3.6f, 2.0f});  // straddles the left edge of the game area
    Capture();
    EXPECT_TRUE(Near(At(500, 640), RED));  // centre of the area, not of the target
    EXPECT_TRUE(Near(At(70, 640), BLACK));
    EXPECT_TRUE(Near(At(930, 640), BLACK));
    EXPECT_TRUE(Near(At(150, 440), BLUE));   // inside the area
    EXPECT_TRUE(Near(At(130, 440), BLACK));  // the rest of it is clipped off the bar
    EXPECT_TRUE(Near(At(200, 100), BACKGROUND));
}

TEST_F(ScreenshotTest, SavedPngHoldsTheFramePixels) {
    Install();
    AddSprite("blue", {0.0f, 0.0f});
    Capture();
    auto file = std::filesystem::temp_directory_path() / ("gizmo_render_test_" + std::to_string(::getpid())) / "shot.png";
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(services.render->SaveScreenshot(runtime, file, &error)) << error;
    Image back;
    ASSERT_TRUE(ReadPng(file, back, &error)) << error;
    ASSERT_EQ(back.width, image.width);
    ASSERT_EQ(back.height, image.height);
    EXPECT_EQ(back.rgba, image.rgba);
    std::filesystem::remove_all(file.parent_path());
}

TEST_F(ScreenshotTest, NullDeviceCannotTakeScreenshots) {
    EngineServicesOptions options;
    options.device = EngineServicesOptions::Device::Null;
    auto installed = InstallEngineServices(runtime, options);
    ASSERT_TRUE(installed);
    runtime.StepFrames(2);
    std::string error;
    EXPECT_FALSE(installed->render->SaveScreenshot(
        runtime, std::filesystem::temp_directory_path() / "none.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(installed->render->framesRendered(), 3);
}

}  // namespace
}  // namespace engine::render::test

namespace engine::render::test {
namespace {

TEST_F(ScreenshotTest, TiledSpriteRepeatsAndCutsTheLastColumn) {
    Install();
    // "halves" is 2 x 1 units, green then yellow; tiled over 3 x 1 around its centre.
    AddSprite("halves", {0.0f, 0.0f})->SetTiledSize(Vec2{3.0f, 1.0f});
    Capture();
    EXPECT_TRUE(Near(At(260, 640), GREEN));
    EXPECT_TRUE(Near(At(360, 640), YELLOW));
    EXPECT_TRUE(Near(At(460, 640), GREEN));       // the cut tile keeps its left part
    EXPECT_TRUE(Near(At(520, 640), BACKGROUND));  // and ends at the tiled width
    EXPECT_TRUE(Near(At(200, 640), BACKGROUND));
    TextureId texture = atlas->Get("halves")->texture;
    const auto& items = services.render->lastDrawList().items();
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.texture == texture; }), 2);
}

}  // namespace
}  // namespace engine::render::test
