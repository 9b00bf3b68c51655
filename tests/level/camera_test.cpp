// The level camera: the minimum area always inside the playable band, the follow camera's
// limits and smoothing, stereo positions and the marbles' bounding box.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "level/parts/ball.h"
#include "level/screen/level_ui.h"
#include "level/screen/selector.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using engine::Rect;
using engine::Vec2;

class CameraTest : public LevelFixture {
protected:
    // The cast is unchecked: it relies on the fixture having given the level a LevelScreenRecorder
    // as its screen.
    LevelScreenRecorder& Recorder(LevelState& s) {
        return static_cast<LevelScreenRecorder&>(s.GetLevelScreen());
    }
};

// Works back from the finished view: the bars' shares of its height are cut off, and what is left
// must hold the minimum area, touch it in one direction and be centred on it.
TEST_F(CameraTest, TheMinimumAreaAlwaysFitsBetweenTheBars) {
    struct Case {
        Vec2 center, size;
        float navBar, header;
        bool bottomBar;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {2.8f, 4.4f}, 0.0f, 0.0f, false},
        {{0.0f, 0.0f}, {2.8f, 4.4f}, 190.0f, 0.0f, true},
        {{0.5f, 1.0f}, {1.0f, 5.0f}, 190.0f, 0.05f, true},
        {{-1.0f, -2.0f}, {4.0f, 1.0f}, 250.0f, 0.1f, true},
        {{0.0f, 3.0f}, {6.0f, 6.0f}, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << ", bar " << c.navBar);
        // Each case gets a freshly set up fixture, although the framework has already called SetUp
        // once before the body.
        SetUp();
        LevelFile f = Machines::Empty();
        f.minimumAreaCenter = c.center;
        f.minimumAreaSize = c.size;
        f.createBottomNavBarSpace = c.bottomBar;
        f.uiHeaderScreenPct = c.header;
        LevelState& s = Build(f, false);
        // The bar's height changes only after Build, so the screen shares and then the camera have
        // to be worked out again before the view is read.
        Recorder(s).navBarHeight = c.navBar;
        LevelCamera& camera = CameraOf(s);
        camera.SetScreenAreaPercentages();
        camera.UpdateCamera();
        const Rect view = s.GetMainCamera()->WorldBounds();
        // Shares of the view's height, not world units: in a view 10 high, a share of 0.1 takes
        // one unit off the band.
        float below = camera.GetUIBottomNavBarScreenPct() + camera.GetBottomSafeAreaMarginScreenPct();
        float above = c.header + camera.GetUITopNavBarScreenPct();
        float bandBottom = view.y + view.height * below;
        float bandTop = view.yMax() - view.height * above;
        const float eps = 1e-3f;
        EXPECT_LE(view.x, c.center.x - c.size.x * 0.5f + eps);
        EXPECT_GE(view.xMax(), c.center.x + c.size.x * 0.5f - eps);
        EXPECT_LE(bandBottom, c.center.y - c.size.y * 0.5f + eps);
        EXPECT_GE(bandTop, c.center.y + c.size.y * 0.5f - eps);
        // Fitted, not just inside: one of the two directions is tight.
        bool tightX = std::fabs(view.width - c.size.x) < eps;
        // Measured on the band, not the whole view: with bars the view is higher than the area
        // even when the fit is tight.
        bool tightY = std::fabs((bandTop - bandBottom) - c.size.y) < eps;
        EXPECT_TRUE(tightX || tightY);
        // The area's centre sits in the middle of the band.
        EXPECT_NEAR((bandTop + bandBottom) * 0.5f, c.center.y, eps);
        float size = s.GetMainCamera()->orthographicSize();
        // The snap radius grows with the camera between two stops: a size of 3 or less gives 0.4,
        // 6 gives 0.8, and 7.5 or more gives 1.
        EXPECT_FLOAT_EQ(s.GetLevelScreen().snapToRadius,
                        std::clamp(size * 0.13333334f, 0.4f, 1.0f));
        TearDown();
    }
}

// A small view gets the larger selector scale, 1.1, and a large one 0.65. The second level is only
// built, with no call to UpdateSelectorSize here, so building alone must already leave the right
// scale.
TEST_F(CameraTest, TheSelectorGrowsOnSmallCameras) {
    LevelFile f = Machines::Empty();
    f.minimumAreaSize = {1.0f, 2.0f};  // a camera smaller than 2.5
    LevelState& s = Build(f, false, true);
    CameraOf(s).UpdateCamera();
    CameraOf(s).UpdateSelectorSize();
    EXPECT_FLOAT_EQ(s.GetLevelScreen().selector->transform().localScale().x, 1.1f);
    f.minimumAreaSize = {6.0f, 12.0f};  // larger than 5
    SetUp();
    LevelState& wide = Build(f, false, true);
    EXPECT_FLOAT_EQ(wide.GetLevelScreen().selector->transform().localScale().x, 0.65f);
}

// A marble resting on a floor, and one far away on each side.
LevelFile Follow(bool far) {
    LevelFile f = Machines::Empty();
    f.makeCameraFollowOnRun = true;
    f.minCameraSize = 1.2f;
    f.maxRunSeconds = 6.0f;
    f.parts.push_back(Machines::Plank({-1.0f, 0.0f}, {1.0f, 0.0f}));
    f.parts.push_back(Machines::Part("Ball", 0.3f, 0.0312f + 0.0781f));
    // The outer marbles are 600 units apart, so a camera trying to show them all is driven to its
    // upper limit.
    if (far) {
        f.parts.push_back(Machines::Part("Ball", -300.0f, 0.0f));
        f.parts.push_back(Machines::Part("Ball", 300.0f, 0.0f));
    }
    return f;
}

// The distance to the wanted value shrinks to a quarter each second. From a size of 2.2 towards
// 1.2, one second leaves 1.2 + 0.25 * 1.0 = 1.45; the position follows the same rule.
TEST_F(CameraTest, TheFollowingCameraKeepsAQuarterOfTheWayAfterASecondWithinItsLimits) {
    LevelState& s = Build(Follow(false), false);
    engine::render::Camera& camera = *s.GetMainCamera();
    float start = camera.orthographicSize();
    Vec2 startPosition = camera.transform().position().xy();
    // The camera must start above its minimum, or there would be no shrinking to measure.
    ASSERT_GT(start, 1.2f);
    s.Run();
    Frames(60);  // one second at 60 frames per second
    ASSERT_NEAR(s.GetTimeSinceRunStarted(), 1.0f, 1e-3f);
    // Wanted: the smallest size for a single marble, centred on it.
    EXPECT_NEAR(camera.orthographicSize(), 1.2f + 0.25f * (start - 1.2f), 1e-3f);
    Vec2 ball = s.GetBalls().front()->transform().position().xy();
    Vec2 position = camera.transform().position().xy();
    EXPECT_NEAR(position.x, ball.x + 0.25f * (startPosition.x - ball.x), 1e-3f);
    EXPECT_NEAR(position.y, ball.y + 0.25f * (startPosition.y - ball.y), 1e-3f);
    // Five seconds in all leave 0.25 to the fifth power, about a thousandth of the first distance,
    // well within the wider tolerance.
    Frames(240);
    EXPECT_NEAR(camera.orthographicSize(), 1.2f, 1e-2f);
    // The approach is from above: the size may come close to the minimum but not drop below it.
    EXPECT_GE(camera.orthographicSize(), 1.2f);

    SetUp();
    LevelState& far = Build(Follow(true), false);
    far.Run();
    Frames(300);
    // The two bounds together show that the size has all but reached 100 and is held there.
    EXPECT_LE(far.GetMainCamera()->orthographicSize(), 100.0f);
    EXPECT_GT(far.GetMainCamera()->orthographicSize(), 99.0f);
}

TEST_F(CameraTest, StereoPanRunsFromLeftToRightEdge) {
    LevelState& s = Build(Machines::Empty(), false);
    const Rect view = s.GetMainCamera()->WorldBounds();
    engine::Object* o = runtime->world().CreateObject("Sounding");
    struct Case {
        float x, pan;
    };
    // Pan is linear over the view's width and stops at 0.8 on either side. At three quarters of
    // the width it is (0.75 - 0.5) * 2 * 0.8 = 0.4, and three units beyond the left edge it stays
    // at -0.8.
    for (Case c : {Case{view.x, -0.8f}, Case{view.center().x, 0.0f}, Case{view.xMax(), 0.8f},
                   Case{view.x - 3.0f, -0.8f}, Case{view.x + view.width * 0.75f, 0.4f}}) {
        o->transform().SetPosition({c.x, 0.0f, 0.0f});
        EXPECT_NEAR(s.GetStereoPan(o->transform()), c.pan, 1e-4f) << c.x;
    }
}

// The box spans the marbles' centres, with no radius added: from -0.5 to 0.7 is 1.2 wide, from
// -0.3 to 1.0 is 1.3 high. The marbles' colour makes no difference.
TEST_F(CameraTest, TheMarblesBoundingBox) {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Ball", -0.5f, 1.0f));
    f.parts.push_back(Machines::Part("Ball", 0.7f, -0.3f, "Red"));
    LevelState& s = Build(f, false);
    Rect r = s.GetBallRect();
    EXPECT_NEAR(r.x, -0.5f, 1e-5f);
    EXPECT_NEAR(r.y, -0.3f, 1e-5f);
    EXPECT_NEAR(r.width, 1.2f, 1e-5f);
    EXPECT_NEAR(r.height, 1.3f, 1e-5f);
    // Compares addresses: repeated calls must hand out the same list, not a new one each time.
    EXPECT_EQ(&s.GetBalls(), &s.GetBalls());

    SetUp();
    // Without marbles there is nothing to span, and the result is the zero rectangle.
    EXPECT_EQ(Build(Machines::Empty(), false).GetBallRect(), (Rect{0, 0, 0, 0}));
}

}  // namespace
}  // namespace level::test
