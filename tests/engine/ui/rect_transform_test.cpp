/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, first in the
 * parent's space and then in screen pixels, and how the canvas picks its scale for a window. The
 * expected values are mostly numbers worked out by hand, so a mistake in the layout formulas is
 * not repeated in the test. Every test builds its own UiFixture. Changes to a RectTransform are
 * read back at once, without a Step, while a change of window size is followed by a Step before
 * the canvas is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using ui::RectTransform;

// Inputs and expected result of one layout. The size is the anchor span plus sizeDelta, and the
// pivot sits at its own fraction of the anchor span, moved by anchoredPosition. BottomBar: width
// 1000 - 100 = 900, height 0 + 80, pivot at (0, -250 + 30), which gives x -450 to 450 and y -220
// to -140.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The child's rectangle in its parent's local space (the parent is 1000 × 500 about its
    // centre: x -500..500, y -250..250), worked out by hand.
    float xMin, yMin, xMax, yMax;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LayoutCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, ChildRectangleInParentSpace) {
    const LayoutCase& c = GetParam();
    UiFixture f;
    RectTransform* parent = ui::CreateUiObject(f.world(), "Parent", &f.canvasObject(), {1000, 500});
    RectTransform* child = ui::CreateUiObject(f.world(), "Child", &parent->object());
    child->Set(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);

    // rect() is measured from the child's own pivot and localPosition() places that pivot in the
    // parent, so their sum is in parent space. TopRightCorner: the pivot is at x 490 and the rect
    // runs from -100 to 0, giving 390 to 490.
    Rect r = child->rect();
    Vec3 pivotAt = child->transform().localPosition();
    EXPECT_NEAR(pivotAt.x + r.x, c.xMin, 1e-3f);
    EXPECT_NEAR(pivotAt.y + r.y, c.yMin, 1e-3f);
    EXPECT_NEAR(pivotAt.x + r.xMax(), c.xMax, 1e-3f);
    EXPECT_NEAR(pivotAt.y + r.yMax(), c.yMax, 1e-3f);
    // The object's origin is the pivot point of its rectangle.
    EXPECT_NEAR(pivotAt.x, c.xMin + (c.xMax - c.xMin) * c.pivot.x, 1e-3f);
    EXPECT_NEAR(pivotAt.y, c.yMin + (c.yMax - c.yMin) * c.pivot.y, 1e-3f);
    // Offsets are the corners relative to the anchor points.
    Vec2 aMin{-500 + 1000 * c.anchorMin.x, -250 + 500 * c.anchorMin.y};
    Vec2 aMax{-500 + 1000 * c.anchorMax.x, -250 + 500 * c.anchorMax.y};
    // StretchInset: the left edge -480 against the anchor at -500 gives an offsetMin.x of 20, and
    // the right edge gives an offsetMax.x of -20. Their difference, -40, is the sizeDelta.
    EXPECT_NEAR(child->offsetMin().x, c.xMin - aMin.x, 1e-3f);
    EXPECT_NEAR(child->offsetMin().y, c.yMin - aMin.y, 1e-3f);
    EXPECT_NEAR(child->offsetMax().x, c.xMax - aMax.x, 1e-3f);
    EXPECT_NEAR(child->offsetMax().y, c.yMax - aMax.y, 1e-3f);
}

// The cases go from point anchors, where sizeDelta is the size itself, to stretched ones, where it
// is added to the anchor span. StretchTopLeftPivot: the size is 980 × 480 and the pivot is at
// (-490, 240), so the rectangle hangs right and down from there.
INSTANTIATE_TEST_SUITE_P(
    Ui, LayoutTable,
    ::testing::Values(
        LayoutCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   -100,
                   -50,
                   100,
                   50},
        LayoutCase{"CentredMoved",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {50, -20},
                   {200, 100},
                   -50,
                   -70,
                   150,
                   30},
        LayoutCase{"PivotBottomLeft",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {200, 100},
                   0,
                   0,
                   200,
                   100},
        LayoutCase{
            "TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, 390, 190, 490, 240},
        LayoutCase{
            "StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, -500, -250, 500, 250},
        LayoutCase{
            "StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, -480, -240, 480, 240},
        LayoutCase{
            "BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, -450, -220, 450, -140},
        LayoutCase{"StretchTopLeftPivot",
                   {0, 0},
                   {1, 1},
                   {0, 1},
                   {10, -10},
                   {-20, -20},
                   -490,
                   -240,
                   490,
                   240},
        LayoutCase{
            "LeftHalf", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, -500, -250, 0, 250}));

TEST(RectTransformTest, OffsetSettersMoveOneCornerOnly) {
    UiFixture f;
    RectTransform* parent = ui::CreateUiObject(f.world(), "Parent", &f.canvasObject(), {1000, 500});
    RectTransform* child = ui::CreateUiObject(f.world(), "Child", &parent->object());
    // An off-centre pivot makes this strict: moving one corner changes the size, so the anchored
    // position has to change with it or the opposite corner would drift.
    child->Set({0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0});
    child->SetOffsetMin({30, 40});
    child->SetOffsetMax({-10, -20});
    Rect r = child->rect();
    Vec3 p = child->transform().localPosition();
    // The parent's corners plus the offsets: -500 + 30 and -250 + 40, then 500 - 10 and 250 - 20.
    EXPECT_NEAR(p.x + r.x, -470, 1e-3f);
    EXPECT_NEAR(p.y + r.y, -210, 1e-3f);
    EXPECT_NEAR(p.x + r.xMax(), 490, 1e-3f);
    EXPECT_NEAR(p.y + r.yMax(), 230, 1e-3f);

    // The top offset alone (the menus push content below the navigation bar this way).
    child->SetOffsetMax({child->offsetMax().x, -120});
    EXPECT_NEAR(child->transform().localPosition().y + child->rect().yMax(), 130, 1e-3f);
    EXPECT_NEAR(child->transform().localPosition().y + child->rect().y, -210, 1e-3f);

    // The anchors span the parent's 1000, so a width of 300 needs a sizeDelta.x of -700; storing
    // 300 there would make the child 1300 wide.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(child->rect().width, 300, 1e-3f);
}

TEST(RectTransformTest, ChildrenFollowTheirParentAtOnce) {
    UiFixture f;
    RectTransform* parent = ui::CreateUiObject(f.world(), "Parent", &f.canvasObject(), {1000, 500});
    RectTransform* child = ui::CreateUiObject(f.world(), "Child", &parent->object());
    // Pinned to the parent's right edge and stretched over its height, so the child depends on
    // both parent sizes: the edge moves from x 500 to 300 and the height drops from 500 to 300.
    child->Set({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {100, 0});
    parent->SetSizeDelta({600, 300});
    EXPECT_NEAR(child->transform().localPosition().x, 300, 1e-3f);
    EXPECT_NEAR(child->rect().height, 300, 1e-3f);
}

TEST(RectTransformTest, WorldCornersAreScreenPixelsThroughScaleAndRotation) {
    UiFixture f;  // 720 × 1280: 0.5 pixels per canvas unit, centre at (360, 640)
    RectTransform* full = ui::CreateUiObject(f.world(), "Full", &f.canvasObject());
    full->Stretch();
    Vec2 c[4];
    // Corner 0 is the one with the lowest x and y and corner 2 is opposite it, so these two fix
    // the whole rectangle.
    full->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 0, 1e-3f);
    EXPECT_NEAR(c[0].y, 0, 1e-3f);
    EXPECT_NEAR(c[2].x, 720, 1e-3f);
    EXPECT_NEAR(c[2].y, 1280, 1e-3f);

    RectTransform* box = ui::CreateUiObject(f.world(), "Box", &f.canvasObject(), {200, 100});
    box->SetAnchoredPosition({400, 0});
    box->transform().SetLocalScale({2, 2, 1});
    Rect r = box->ScreenRect();
    EXPECT_NEAR(r.x, 360 + 200 - 100, 1e-3f);  // scaled about its pivot, at canvas x 400
    EXPECT_NEAR(r.width, 200, 1e-3f);
    // The box is 100 px high about y 640, so it covers 590 to 690: 660 is inside and 700 is not.
    EXPECT_TRUE(box->ContainsScreenPoint({560, 660}));
    EXPECT_FALSE(box->ContainsScreenPoint({560, 700}));

    // Back to 100 × 50 px before turning. Upright, the box covers x 535 to 585 and y 590 to 690,
    // and both points below would get the opposite answer without the rotation.
    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(box->ContainsScreenPoint({560, 680}));   // tall now: 25 px up still inside
    EXPECT_FALSE(box->ContainsScreenPoint({600, 640}));  // 40 px right is outside the 50-wide side
}

struct ScaleCase {
    int width, height;
    float scale;
};

// The factor is the mean of width / 1440 and height / 2560. For 1000 × 1000 that is (0.694444 +
// 0.390625) / 2 = 0.5425347. The size is taken as given here, with no narrowing to a game area.
TEST(CanvasTest, ScaleFactorAveragesTheTwoAxes) {
    const ScaleCase cases[] = {{720, 1280, 0.5f},
                               {1080, 1920, 0.75f},
                               {1440, 2560, 1.0f},
                               {562, 1000, 0.3904514f},
                               {1000, 1000, 0.5425347f}};
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(
            ui::Canvas::ScaleFactorFor(static_cast<float>(c.width), static_cast<float>(c.height)),
            c.scale, 1e-5f)
            << c.width << "x" << c.height;
    }
}

TEST(CanvasTest, RootCoversTheGameAreaOfAnyWindow) {
    // A square window: the game area is the 562 × 1000 column in its middle.
    UiFixture f(1000, 1000);
    RectTransform* full = ui::CreateUiObject(f.world(), "Full", &f.canvasObject());
    full->Stretch();
    f.Step();
    Rect r = full->ScreenRect();
    EXPECT_NEAR(r.width, 562, 1e-2f);
    EXPECT_NEAR(r.height, 1000, 1e-2f);
    // The same factor as for 562 × 1000 in the table above, not the 0.5425347 of a full square:
    // the canvas scales by the game area, not by the window.
    EXPECT_NEAR(f.canvas->scaleFactor(), 0.3904514f, 1e-5f);
    // About 2561 canvas units rather than 2560, because the averaged factor does not fit the
    // height exactly.
    EXPECT_NEAR(f.canvas->rectTransform().rect().height, 1000 / 0.3904514f, 0.1f);

    // The same canvas and child are kept, so this checks that a running canvas takes on a new
    // window size and that its stretched child follows.
    f.nullDevice->Resize(1080, 1920);
    f.Step();
    EXPECT_NEAR(f.canvas->scaleFactor(), 0.75f, 1e-6f);
    EXPECT_NEAR(full->ScreenRect().width, 1080, 1e-2f);
}

}  // namespace
}  // namespace engine::test
