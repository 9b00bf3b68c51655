#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A slider 1000 canvas units wide at the canvas centre, 100 high: its track (the handle's
// slide area, inset by half a handle) runs from canvas x -450 to 450, screen 135 to 585.
struct SliderFixture : UiFixture {
    SliderFixture() {
        parts = ui::CreateSlider(world(), "Volume", &canvasObject(), {1000, 100}, 0, 100, 50);
        slider = parts.slider;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        slider->onPointerDown.AddListener([this](const ui::PointerEventData&) { ++downs; });
        slider->onPointerUp.AddListener([this](const ui::PointerEventData&) { ++ups; });
    }
    static Vec2 AtValue(float v) { return {135.0f + 450.0f * v / 100.0f, 640.0f}; }

    ui::SliderParts parts{};
    ui::Slider* slider = nullptr;
    std::vector<float> values;
    int downs = 0, ups = 0;
};

TEST(SliderTest, PressJumpsAndDragFollowsTheFinger) {
    SliderFixture f;
    f.Down(SliderFixture::AtValue(20));
    EXPECT_NEAR(f.slider->value(), 20, 0.01f);
    // Dragged off the slider, up and far right: still this slider's drag, clamped at the end.
    f.Move(SliderFixture::AtValue(30) + Vec2{0, 300});
    EXPECT_NEAR(f.slider->value(), 30, 0.01f);
    f.Move(SliderFixture::AtValue(150));
    EXPECT_FLOAT_EQ(f.slider->value(), 100);
    f.Move(SliderFixture::AtValue(-50));
    f.Up(SliderFixture::AtValue(-50));
    EXPECT_FLOAT_EQ(f.slider->value(), 0);
    EXPECT_EQ(f.values.size(), 4u);
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 1);
    // The handle and fill show the value.
    EXPECT_FLOAT_EQ(f.parts.handle->rectTransform().anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(f.parts.fill->rectTransform().anchorMax().x, 0.0f);
}

TEST(SliderTest, GrabbingTheHandleDoesNotJumpAndWholeNumbersRound) {
    SliderFixture f;
    f.slider->SetWholeNumbers(true);
    // 20 px right of the handle's centre (at 50): the value stays until the finger moves.
    Vec2 onHandle = SliderFixture::AtValue(50) + Vec2{10, 0};
    f.Down(onHandle);
    EXPECT_FLOAT_EQ(f.slider->value(), 50);
    f.Move(onHandle + Vec2{45, 0});  // 45 px = 10 units
    EXPECT_FLOAT_EQ(f.slider->value(), 60);
    f.Move(onHandle + Vec2{47, 0});  // 10.44 units: rounds to 60, no new value
    f.Up(onHandle + Vec2{47, 0});
    EXPECT_FLOAT_EQ(f.slider->value(), 60);
    EXPECT_EQ(f.values, (std::vector<float>{60}));

    f.slider->SetValueWithoutNotify(75.4f);
    EXPECT_FLOAT_EQ(f.slider->value(), 75);
    f.slider->SetRange(0, 10);
    EXPECT_FLOAT_EQ(f.slider->value(), 10);
    EXPECT_EQ(f.values.back(), 10);
    EXPECT_FLOAT_EQ(f.slider->normalizedValue(), 1.0f);
}

// The same through a script of the kind `--input FILE` reads (top-left pixels, y down).
TEST(SliderTest, ScriptedDragSetsTheValue) {
    SliderFixture f;
    std::vector<input::ScriptedInput::Event> events;
    std::string error;
    // From value 10 to value 80: screen x 180 to 495, at target y 640.
    ASSERT_TRUE(input::ScriptedInput::Parse(
        R"([{"t": 0.1, "type": "drag", "x": 180, "y": 640, "toX": 495, "toY": 640, "duration": 0.3, "steps": 12}])",
        events, &error))
        << error;
    auto script = std::make_unique<input::ScriptedInput>();
    script->SetEvents(events);
    f.input->AddSource(std::move(script));
    f.Step(40);
    EXPECT_NEAR(f.slider->value(), 80.0f, 0.01f);
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 1);
    EXPECT_NEAR(f.values.front(), 10.0f, 0.01f);
}

TEST(SliderTest, NotInteractableIgnoresTouches) {
    SliderFixture f;
    f.slider->SetInteractable(false);
    f.DragAndLift(SliderFixture::AtValue(10), SliderFixture::AtValue(90));
    EXPECT_FLOAT_EQ(f.slider->value(), 50);
    EXPECT_EQ(f.downs, 0);
}

// A vertical list: a 600 × 800 view at the canvas centre (screen 210..510 × 440..840) over
// 2000 units of content, with a button at the content's top.
struct ScrollFixture : UiFixture {
    ScrollFixture() {
        parts = ui::CreateScrollView(world(), "List", &canvasObject(), {600, 800}, 2000);
        scroll = parts.scrollView;
        button = ui::CreateButton(world(), "Item", &parts.content->object(), {500, 150}, "");
        auto* rt = button->GetComponent<ui::RectTransform>();
        rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {500, 150});
        button->onClick.AddListener([this] { ++clicks; });
        button->onPointerUp.AddListener([this](const ui::PointerEventData&) { ++buttonUps; });
    }
    ui::ScrollViewParts parts{};
    ui::ScrollView* scroll = nullptr;
    ui::Button* button = nullptr;
    int clicks = 0, buttonUps = 0;
};

TEST(ScrollViewTest, DragFromAButtonScrollsAndTheButtonDoesNotClick) {
    ScrollFixture f;
    Vec2 onButton{360, 800};
    f.Down(onButton);
    f.Move(onButton + Vec2{0, 4});  // under the threshold: still a press
    EXPECT_EQ(f.buttonUps, 0);
    f.Move(onButton + Vec2{0, 20});  // the drag begins here and takes the press
    EXPECT_EQ(f.buttonUps, 1);
    f.Move(onButton + Vec2{0, 120});
    // 100 pixels after the drag began, at two canvas units a pixel.
    EXPECT_NEAR(f.scroll->contentOffset().y, 200, 0.5f);
    f.Up(onButton + Vec2{0, 120});
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.buttonUps, 1);

    // A tap on the button, moved out of view, does not reach it.
    f.scroll->SetContentOffset({0, 1000});
    f.Step();
    f.Down(onButton);
    f.Up(onButton);
    EXPECT_EQ(f.clicks, 0);
    f.scroll->SetContentOffset({0, 0});
    f.Step();
    Vec2 buttonNow = UiFixture::Screen({0, 400 - 20 - 75});
    f.Down(buttonNow);
    f.Up(buttonNow);
    EXPECT_EQ(f.clicks, 1);
}

TEST(ScrollViewTest, InertiaCarriesOnAndSlowsDown) {
    ScrollFixture f;
    f.DragAndLift({360, 600}, {360, 700}, 5);  // 20 px a frame: a flick
    float released = f.scroll->contentOffset().y;
    EXPECT_GT(f.scroll->velocity().y, 0.0f);
    f.Step(10);
    float later = f.scroll->contentOffset().y;
    EXPECT_GT(later, released);
    float speedThen = f.scroll->velocity().y;
    f.Step(120);
    EXPECT_LT(f.scroll->velocity().y, speedThen);
    EXPECT_LE(f.scroll->contentOffset().y, 1200.0f + 0.5f);  // never past the end once settled
    f.Step(600);
    EXPECT_EQ(f.scroll->velocity().y, 0.0f);
}

TEST(ScrollViewTest, ElasticEdgesSpringBackAndClampedStops) {
    ScrollFixture f;
    // Pull the top of the list down by 300 px past its start.
    f.Down({360, 700});
    for (int i = 1; i <= 10; ++i) f.Move({360, 700 - 30.0f * i});
    float pulled = f.scroll->contentOffset().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled,
              -580.0f);  // resisted: less than the 580 units the finger moved after the threshold
    f.Up({360, 400});
    f.Step(60);
    EXPECT_NEAR(f.scroll->contentOffset().y, 0.0f, 0.01f);

    // The far end: content 2000 high in an 800 view stops at 1200.
    f.scroll->SetContentOffset({0, 1500});
    f.Step(60);
    EXPECT_NEAR(f.scroll->contentOffset().y, 1200.0f, 0.01f);
    EXPECT_NEAR(f.scroll->normalizedPosition().y, 0.0f, 1e-4f);
    f.scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(f.scroll->contentOffset().y, 0.0f, 0.01f);
    f.scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(f.scroll->contentOffset().y, 600.0f, 0.01f);

    f.scroll->SetMovementType(ui::ScrollView::MovementType::Clamped);
    f.scroll->SetContentOffset({0, 0});
    f.Step();
    f.DragAndLift({360, 700}, {360, 400}, 10);
    EXPECT_FLOAT_EQ(f.scroll->contentOffset().y, 0.0f);
    // Only the enabled axis moves.
    f.DragAndLift({360, 500}, {200, 600}, 10);
    EXPECT_FLOAT_EQ(f.scroll->contentOffset().x, 0.0f);
    EXPECT_GT(f.scroll->contentOffset().y, 0.0f);
}

}  // namespace
}  // namespace engine::test
