#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Writes every pointer event it receives into a shared log as "name:Event".
class Probe : public Component,
              public ui::IPointerDownHandler,
              public ui::IPointerUpHandler,
              public ui::IPointerClickHandler,
              public ui::IBeginDragHandler,
              public ui::IDragHandler,
              public ui::IEndDragHandler {
  public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(ui::PointerEventData&) override { log_.push_back(name_ + ":Down"); }
    void OnPointerUp(ui::PointerEventData&) override { log_.push_back(name_ + ":Up"); }
    void OnPointerClick(ui::PointerEventData&) override { log_.push_back(name_ + ":Click"); }
    void OnBeginDrag(ui::PointerEventData&) override { log_.push_back(name_ + ":BeginDrag"); }
    void OnDrag(ui::PointerEventData&) override { log_.push_back(name_ + ":Drag"); }
    void OnEndDrag(ui::PointerEventData&) override { log_.push_back(name_ + ":EndDrag"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

using Log = std::vector<std::string>;

// Two 200 × 200 boxes side by side: A centred at canvas (-300, 0) = screen (210, 640), B at
// canvas (300, 0) = screen (510, 640).
struct TwoBoxes : UiFixture {
    TwoBoxes() {
        a = ui::CreateImage(world(), "A", &canvasObject(), {200, 200}, render::Color::White());
        a->rectTransform().SetAnchoredPosition({-300, 0});
        b = ui::CreateImage(world(), "B", &canvasObject(), {200, 200}, render::Color::White());
        b->rectTransform().SetAnchoredPosition({300, 0});
        a->object().AddComponent<Probe>(log, "A");
        b->object().AddComponent<Probe>(log, "B");
    }
    static constexpr Vec2 A{210, 640};
    static constexpr Vec2 B{510, 640};
    Log log;
    ui::Image* a;
    ui::Image* b;
};

TEST(EventSystemTest, DragReachesOnlyTheElementWhereItBegan) {
    TwoBoxes f;
    f.DragAndLift(TwoBoxes::A, TwoBoxes::B, 6);
    // Down, then the drag starts at the first move past the threshold (50 px a step).
    Log expected = {"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Drag",
                    "A:Drag", "A:Drag",      "A:Drag", "A:Up",   "A:EndDrag"};
    EXPECT_EQ(f.log, expected);
}

TEST(EventSystemTest, SmallMovesStayATap) {
    TwoBoxes f;
    f.DragAndLift(TwoBoxes::A, TwoBoxes::A + Vec2{6, 0}, 3);  // under the 10 px threshold
    EXPECT_EQ(f.log, (Log{"A:Down", "A:Up", "A:Click"}));
}

struct ClickCase {
    const char* name;
    Vec2 down, up;
    bool viaOther;  // pass over the other box on the way
    Log expected;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickTable : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTable, ClickNeedsReleaseOverThePressedElement) {
    const ClickCase& c = GetParam();
    TwoBoxes f;
    // Boxes that only take presses and clicks: no drag handler to take the gesture over.
    f.a->object().DestroyComponent(f.a->object().GetComponent<Probe>());
    f.b->object().DestroyComponent(f.b->object().GetComponent<Probe>());
    f.Step();
    for (auto [image, name] : {std::pair{f.a, "A"}, std::pair{f.b, "B"}}) {
        auto* button = image->object().AddComponent<ui::Button>();
        std::string n = name;
        button->onClick.AddListener([&f, n] { f.log.push_back(n + ":Click"); });
        button->onPointerDown.AddListener(
            [&f, n](const ui::PointerEventData&) { f.log.push_back(n + ":Down"); });
        button->onPointerUp.AddListener(
            [&f, n](const ui::PointerEventData&) { f.log.push_back(n + ":Up"); });
    }
    f.Down(c.down);
    if (c.viaOther) f.Move(c.down == TwoBoxes::A ? TwoBoxes::B : TwoBoxes::A);
    f.Move(c.up);
    f.Up(c.up);
    EXPECT_EQ(f.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, ClickTable,
    ::testing::Values(
        ClickCase{
            "PressAndReleaseOnA", TwoBoxes::A, TwoBoxes::A, false, {"A:Down", "A:Up", "A:Click"}},
        ClickCase{"SlideOffBeforeLifting", TwoBoxes::A, TwoBoxes::B, false, {"A:Down", "A:Up"}},
        ClickCase{"SlideOffAndBack", TwoBoxes::A, TwoBoxes::A, true, {"A:Down", "A:Up", "A:Click"}},
        ClickCase{"PressOutsideReleaseOnA", {360, 200}, TwoBoxes::A, false, {}},
        ClickCase{"PressBReleaseOnA", TwoBoxes::B, TwoBoxes::A, false, {"B:Down", "B:Up"}}));

TEST(EventSystemTest, PointerOverUi) {
    TwoBoxes f;
    auto& events = f.ui->events();
    f.Down(TwoBoxes::A, 0);
    f.Down({360, 100}, 1);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(1));
    EXPECT_FALSE(events.IsPointerOverUI(7));  // no such finger

    // Lifting answers for where it lifted during that frame, then the finger is gone.
    f.Up(TwoBoxes::A, 0);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    f.Step();
    EXPECT_FALSE(events.IsPointerOverUI(0));

    // A graphic that does not take touches, and a group that lets them through, are not UI.
    f.a->SetRaycastTarget(false);
    f.Down(TwoBoxes::A, 2);
    EXPECT_FALSE(events.IsPointerOverUI(2));
    f.b->object().AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
    f.Down(TwoBoxes::B, 3);
    EXPECT_FALSE(events.IsPointerOverUI(3));
    // Inactive objects take nothing.
    f.a->SetRaycastTarget(true);
    f.a->object().SetActive(false);
    f.Move(TwoBoxes::A, 2);
    EXPECT_FALSE(events.IsPointerOverUI(2));
    f.a->object().SetActive(true);
    f.Move(TwoBoxes::A + Vec2{1, 0}, 2);
    EXPECT_TRUE(events.IsPointerOverUI(2));
}

TEST(EventSystemTest, TopmostElementWins) {
    TwoBoxes f;
    // C overlaps A, later in the hierarchy: drawn over it, so it takes the touch.
    ui::Image* c =
        ui::CreateImage(f.world(), "C", &f.canvasObject(), {200, 200}, render::Color::White());
    c->rectTransform().SetAnchoredPosition({-300, 0});
    c->object().AddComponent<Probe>(f.log, "C");
    EXPECT_EQ(f.ui->events().Raycast(TwoBoxes::A), &c->object());
    c->object().SetAsFirstSibling();
    f.Step();
    EXPECT_EQ(f.ui->events().Raycast(TwoBoxes::A), &f.a->object());

    // A modal canvas in a higher sorting layer wins whatever the hierarchy.
    ui::Canvas* modal = ui::CreateCanvas(f.world(), "Modal", "Modals");
    ui::Image* m =
        ui::CreateImage(f.world(), "M", &modal->object(), {200, 200}, render::Color::White());
    m->rectTransform().SetAnchoredPosition({-300, 0});
    f.canvasObject().SetAsLastSibling();
    f.Step();
    EXPECT_EQ(f.ui->events().Raycast(TwoBoxes::A), &m->object());
    // A higher order in the same layer beats it too.
    f.canvas->SetSortingLayerName("Modals");
    f.canvas->SetSortingOrder(5);
    EXPECT_EQ(f.ui->events().Raycast(TwoBoxes::A), &f.a->object());

    // A label inside a button sends the button its click (handlers are found up the tree).
    Log clicks;
    ui::Button* button = ui::CreateButton(f.world(), "Button", &f.canvasObject(), {300, 120}, "Go");
    button->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -600});
    button->onClick.AddListener([&] { clicks.push_back("click"); });
    button->object().GetChild(0)->GetComponent<ui::Graphic>()->SetRaycastTarget(true);
    Vec2 at = UiFixture::Screen({0, -600});
    EXPECT_EQ(f.ui->events().Raycast(at), button->object().GetChild(0));
    f.Down(at, 4);
    f.Up(at, 4);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST(EventSystemTest, ButtonStatesAndInteractable) {
    UiFixture f;
    ui::Button* button = ui::CreateButton(f.world(), "Button", &f.canvasObject(), {300, 120}, "");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui::Graphic* g = button->targetGraphic();
    Vec2 at = UiFixture::Screen({0, 0});
    f.Down(at);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(g->tint(), button->colors().pressed);
    f.Move(at + Vec2{200, 0});  // slid off: no longer pressed-looking
    EXPECT_FALSE(button->isPressed());
    f.Move(at);
    f.Up(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g->tint(), button->colors().normal);

    button->SetInteractable(false);
    EXPECT_EQ(g->tint(), button->colors().disabled);
    f.Down(at);
    f.Up(at);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    button->object().AddComponent<ui::CanvasGroup>()->SetInteractable(false);
    f.Down(at);
    f.Up(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g->tint(), button->colors().disabled);  // applied after the frame
}

TEST(EventSystemTest, CancelledTouchNeverClicksAndDestroyedTargetsGetNothing) {
    TwoBoxes f;
    f.Down(TwoBoxes::A);
    f.Cancel();
    EXPECT_EQ(f.log, (Log{"A:Down", "A:Up"}));
    f.log.clear();

    // The pressed element disappears mid-gesture: no call reaches it afterwards.
    f.Down(TwoBoxes::A);
    f.Move(TwoBoxes::A + Vec2{30, 0});
    f.a->object().Destroy();
    f.Move(TwoBoxes::A + Vec2{60, 0});
    f.Up(TwoBoxes::A + Vec2{60, 0});
    EXPECT_EQ(f.log, (Log{"A:Down", "A:BeginDrag", "A:Drag"}));
}

TEST(EventSystemTest, TwoFingersAreSeparateGestures) {
    TwoBoxes f;
    f.input->FingerDown(1, TwoBoxes::A);
    f.input->FingerDown(2, TwoBoxes::B);
    f.Step();
    f.input->FingerUp(2, TwoBoxes::B);
    f.input->FingerMove(1, TwoBoxes::A + Vec2{0, 40});
    f.Step();
    f.Up(TwoBoxes::A + Vec2{0, 40}, 1);
    EXPECT_EQ(f.log, (Log{"A:Down", "B:Down", "A:BeginDrag", "A:Drag", "B:Up", "B:Click", "A:Up",
                          "A:EndDrag"}));
}

}  // namespace
}  // namespace engine::test
