// The keyboard focus over buttons: where it starts, where each arrow takes it, what it may not
// land on (covered, switched off, off screen), what Return presses, and the pointer hiding it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus/focus_navigator.h"
#include "engine/ui/focus/key_focus_off.h"
#include "engine/ui/focus/key_only_button.h"
#include "engine/ui/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using input::Key;
using Dir = FocusNavigator::Direction;

// Joins gtest's fixture to UiFixture, so each TEST_F gets a world and canvas of its own and can
// call Step, Down, Up and Screen directly.
class FocusNavigatorTest : public ::testing::Test, public engine::test::UiFixture {
protected:
    // The bases are constructed before this body runs, so runtime is ready for Ensure.
    FocusNavigatorTest() { nav = &FocusNavigator::Ensure(runtime); }

    // A 200 × 100 button centred at canvas units `at` that counts its clicks.
    Button* Add(const std::string& name, Vec2 at) {
        Button* b = CreateButton(world(), name, &canvasObject(), {200, 100}, "");
        b->object().GetComponent<RectTransform>()->SetAnchoredPosition(at);
        // The name is captured by value: the parameter is a reference, bound to a temporary when
        // Keypad calls, and the listener runs after Add has returned.
        b->onClick.AddListener([this, name] { clicked += name + ";"; });
        return b;
    }
    // The down and the up get a Step each, so the key is released before the next press and the
    // same key can be pressed twice running.
    void Press(Key key) {
        input->KeyDown(key);
        Step();
        input->KeyUp(key);
        Step();
    }
    // Gives "(hidden)" both when the focus is not shown and when nothing is focused, so a test
    // cannot tell the two apart by this alone.
    std::string Focused() const {
        Selectable* b = nav->focused();
        return nav->visible() && b ? b->object().name() : std::string("(hidden)");
    }

    // A 3 × 3 keypad: rows 300 apart, columns 400 apart, "7 8 9" on top.
    void Keypad() {
        const char* names[3][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Add(names[r][c], {-400.0f + 400.0f * c, 300.0f - 300.0f * r});
        Step();
    }

    FocusNavigator* nav = nullptr;
    // Names in click order, each ended by ";", so one comparison checks which buttons were
    // clicked, how often and in what order.
    std::string clicked;
};

TEST_F(FocusNavigatorTest, TheFirstArrowShowsTheFocusTopLeftAndTheNextOnesMoveIt) {
    Keypad();
    EXPECT_EQ(Focused(), "(hidden)");
    struct Case {
        Key key;
        const char* after;
    };
    const Case cases[] = {
        {Key::Down, "7"},   // shows, does not move
        {Key::Down, "4"},  {Key::Right, "5"}, {Key::Right, "6"},
        {Key::Right, "6"},  // nothing further: stays
        {Key::Down, "3"},  {Key::Left, "2"},  {Key::Up, "5"},   {Key::Up, "8"},
        {Key::Up, "8"},    {Key::Left, "7"},
    };
    // The focus carries over from row to row, so the order of the cases matters and one wrong move
    // can fail the rows after it.
    for (const Case& c : cases) {
        Press(c.key);
        EXPECT_EQ(Focused(), c.after) << input::KeyName(c.key);
    }
    ASSERT_NE(nav->highlight(), nullptr);
    EXPECT_EQ(nav->highlight()->parent(), &nav->focused()->object());
}

TEST_F(FocusNavigatorTest, APressGoesToTheButtonInLineOverANearerOneAside) {
    Button* from = Add("From", {0, 0});
    Add("InLine", {0, -700});
    Add("Aside", {500, -250});  // nearer, but far across
    Step();
    // Aside is about 559 units away and InLine 700, so choosing by plain distance would fail here.
    EXPECT_EQ(FocusNavigator::Nearest(nav->Candidates(), from, Dir::Down)->object().name(),
              "InLine");
    // InLine has no offset to the right at all, which leaves Aside.
    EXPECT_EQ(FocusNavigator::Nearest(nav->Candidates(), from, Dir::Right)->object().name(),
              "Aside");
    EXPECT_EQ(FocusNavigator::Nearest(nav->Candidates(), from, Dir::Up), nullptr);
    // Nearly straight down is not left, however little it leans that way.
    EXPECT_EQ(FocusNavigator::NearestIndex({{-20, -700}}, {0, 0}, Dir::Left), -1);
    EXPECT_EQ(FocusNavigator::NearestIndex({{-20, -700}}, {0, 0}, Dir::Down), 0);
}

TEST_F(FocusNavigatorTest, OnlyControlsAPlayerCouldTouchTakeTheFocus) {
    Add("Open", {0, 600});
    Add("Off", {0, 300})->SetInteractable(false);
    Add("Hidden", {0, 0})->object().SetActive(false);
    Add("Gone", {0, -4000});  // off the screen
    Add("Covered", {0, -300});
    CreateSlider(world(), "Slider", &canvasObject(), {400, 80}, 0, 1, 0.5f)
        .slider->object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 900});
    // Created after Covered, so it lies over it: the window spans y -450 to -150 and the button
    // -350 to -250.
    Image* cover = CreateImage(world(), "Window", &canvasObject(), {600, 300}, render::Color::White());
    cover->object().GetComponent<RectTransform>()->SetAnchoredPosition({0, -300});
    Step();
    std::vector<std::string> names;
    for (Selectable* b : nav->Candidates()) names.push_back(b->object().name());
    // The list is not sorted from top to bottom: Slider sits at y 900, above Open at 600, yet
    // comes second.
    EXPECT_EQ(names, (std::vector<std::string>{"Open", "Slider"}));
}

TEST_F(FocusNavigatorTest, LeftAndRightTurnAFocusedSliderUpAndDownMoveOn) {
    SliderParts volume = CreateSlider(world(), "Volume", &canvasObject(), {400, 80}, 0, 100, 50);
    volume.slider->object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    Add("Below", {0, 0});
    Step();
    Press(Key::Down);
    ASSERT_EQ(Focused(), "Volume");
    Press(Key::Right);
    Press(Key::Right);
    // Two presses take 50 to 70, so one press is worth 10, a tenth of this slider's range.
    EXPECT_FLOAT_EQ(volume.slider->value(), 70.0f);
    // Seven presses are enough to get from 70 to 0; the other two check that the value stays there
    // and the focus does not leave the slider.
    for (int i = 0; i < 9; ++i) Press(Key::Left);
    EXPECT_FLOAT_EQ(volume.slider->value(), 0.0f);  // stops at the end
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Below");
}

TEST_F(FocusNavigatorTest, AKeyOnlyButtonTakesTheFocusAndIgnoresTaps) {
    Image* slot = CreateImage(world(), "Slot", &canvasObject(), {200, 200}, render::Color::White());
    auto* key = slot->object().AddComponent<KeyOnlyButton>();
    key->onClick.AddListener([this] { clicked += "slot;"; });
    Step();
    Down(Screen({0, 0}));
    Up(Screen({0, 0}));
    // The tap lands on the centre of the slot, yet gives neither a click nor a pressed tint left
    // behind.
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(slot->tint(), render::Color::White());
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Slot");
    Press(Key::Return);
    EXPECT_EQ(clicked, "slot;");
}

TEST_F(FocusNavigatorTest, ReturnAndSpacePressTheShownFocusOnly) {
    Keypad();
    Press(Key::Return);  // hidden: nothing
    EXPECT_EQ(clicked, "");
    // Shows the focus on "7". Had the hidden Return already shown it, this press would move on to
    // "4" and the clicks would differ.
    Press(Key::Down);
    Press(Key::Return);
    Press(Key::Right);
    Press(Key::Space);
    EXPECT_EQ(clicked, "7;8;");
}

TEST_F(FocusNavigatorTest, ATouchHidesTheFocusAndTheNextArrowShowsItWhereItWas) {
    Keypad();
    Press(Key::Down);
    Press(Key::Right);
    // A point clear of the whole keypad, so the touch hides the focus without clicking a button.
    Down(Screen({-1000, -1000}));
    Up(Screen({-1000, -1000}));
    EXPECT_EQ(Focused(), "(hidden)");
    EXPECT_EQ(nav->highlight(), nullptr);
    // Left would lead from "8" to "7"; staying on "8" shows that this press only brings the focus
    // back.
    Press(Key::Left);
    EXPECT_EQ(Focused(), "8");
    Press(Key::Return);
    EXPECT_EQ(clicked, "8;");
}

TEST_F(FocusNavigatorTest, AScenesKeyFocusOffLeavesTheKeysToIt) {
    Keypad();
    Object* steer = world().CreateObject("Steer");
    Object* pause = world().CreateObject("Pause");
    pause->SetActive(false);
    // The keys are withheld from the navigator while this component's object is active and the
    // window it was given is not.
    steer->AddComponent<KeyFocusOff>()->AddWindow(pause);
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_EQ(Focused(), "(hidden)");
    EXPECT_EQ(clicked, "");
    pause->SetActive(true);  // the scene's own window takes the keys
    Press(Key::Down);
    EXPECT_EQ(Focused(), "7");
    pause->SetActive(false);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "(hidden)");
    steer->SetActive(false);
    // With the component's object inactive the keys work again. Landing on "7" shows that the Down
    // pressed while they were off did not move the focus.
    Press(Key::Down);
    EXPECT_EQ(Focused(), "7");
}

}  // namespace
}  // namespace engine::ui
