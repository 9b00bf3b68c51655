// The shared UI kit: texts take their look from the theme (and follow a theme switch), a
// button shows its state pictures only where its style names them, a modal keeps touches off
// what is beneath and pops up on the player's time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "presentation/pressed_sprite.h"
#include "presentation/ui_kit.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation::test {
namespace {

using engine::render::Color;
using UiKit = PresentationTest;

// Every look of the kit gets its own colours in each theme, so a text that took the wrong
// part of the theme shows.
void Paint(themes::Theme& theme, float shade) {
    // Scales every channel but alpha. At half shade the title's top colour goes from (1, 0, 0) to
    // (0.5, 0, 0), so a label still showing the gradient of the other theme is caught.
    auto c = [shade](float r, float g, float b) {
        return Color{r * shade, g * shade, b * shade, 1};
    };
    theme.titleColorGradients = {{"Title", c(1, 0, 0), c(0.5f, 0, 0)}};
    theme.textColorGradients = {{"Ink", c(0, 1, 0), c(0, 0.5f, 0)},
                                {"Light", c(0, 0, 1), c(0, 0, 0.5f)}};
    theme.textMaterials = {{"Body"}, {"Outlined"}};
    // The fake themes start with three colours. The list must grow before index 4 can be written,
    // and the grey filler gives away a text that reads one of the added entries beside it.
    theme.colors.resize(9, c(0.2f, 0.2f, 0.2f));
    theme.colors[4] = c(1, 1, 0);  // the light text colour
}

TEST_F(UiKit, EveryLookShadesItsTextFromItsOwnPartOfTheThemeAndFollowsASwitch) {
    Paint(themes.first, 1.0f);
    Paint(themes.second, 0.5f);
    struct Case {
        kit::Look look;
        // The gradient the text should take from the theme; none: a plain colour.
        std::function<const themes::ColorGradient*(const themes::Theme&)> gradient;
    };
    // Each function takes the theme as an argument, so one row serves both themes. The pointer it
    // returns leads into that theme's own lists.
    const Case cases[] = {
        {kit::Look::Title, [](const themes::Theme& t) { return &t.titleColorGradients[0]; }},
        {kit::Look::OnPanel, [](const themes::Theme& t) { return &t.textColorGradients[0]; }},
        {kit::Look::OnDark, [](const themes::Theme& t) { return &t.textColorGradients[1]; }},
        {kit::Look::OnColor, [](const themes::Theme&) { return nullptr; }},
    };
    engine::Object* parent = &engine::ui::CreateUiObject(world(), "Screen", nullptr)->object();
    std::vector<engine::ui::Label*> labels;
    // The labels are made once, in the order of the cases, and are not rebuilt for the second
    // theme. What they show on the second pass therefore comes from following the switch.
    for (const Case& c : cases)
        labels.push_back(
            kit::Text(world(), "Text", parent, {400, 100}, "Go", 60, c.look, {10, 20}));
    for (const themes::Theme* theme : {&themes.first, &themes.second}) {
        // The first pass switches to the theme that is already current, but the counter grows all
        // the same.
        themes.Switch(*theme);
        Frame();
        Frame();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(testing::Message() << theme->themeName << " look " << i);
            engine::ui::Label& label = *labels[i];
            // Text takes no touches, so a label does not block what it lies on.
            EXPECT_FALSE(label.raycastTarget());
            EXPECT_EQ(label.rectTransform().anchoredPosition().x, 10);
            EXPECT_EQ(label.rectTransform().anchoredPosition().y, 20);
            const themes::ColorGradient* wanted = cases[i].gradient(*theme);
            if (wanted) {
                ASSERT_TRUE(label.colorGradient().has_value());
                EXPECT_EQ(label.colorGradient()->top, wanted->top);
                EXPECT_EQ(label.colorGradient()->bottom, wanted->bottom);
                // A look uses either a gradient or a plain colour: with a gradient the colour
                // stays white, and without one it is the theme's colour at index 4.
                EXPECT_EQ(label.color(), Color::White());
            } else {
                EXPECT_FALSE(label.colorGradient().has_value());
                EXPECT_EQ(label.color(), theme->colors[4]);
            }
        }
    }
}

TEST_F(UiKit, AButtonShowsTheStatePicturesItsStyleNamesAndTintsForTheOthers) {
    struct Case {
        bool hasPressed, hasDisabled;
    };
    // The middle row names one picture without the other, which shows that the two states are
    // decided separately.
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "pressed " << c.hasPressed << " disabled " << c.hasDisabled);
        kit::ButtonStyle style;
        style.sprite = "UI.Button.Alt";
        style.hasPressed = c.hasPressed;
        style.hasDisabled = c.hasDisabled;
        engine::ui::Button* button =
            kit::MakeButton(world(), "Button", nullptr, {400, 170}, "OK", style, {});
        Frame();
        auto* sprites = button->GetComponent<PressedSprite>();
        ASSERT_NE(sprites, nullptr);
        // A default colour block supplies the tints expected where the style names no picture.
        // Where it does name one the tint is white, so the picture appears in its own colours.
        const engine::ui::ColorBlock defaults;
        EXPECT_EQ(button->colors().pressed, c.hasPressed ? Color::White() : defaults.pressed);
        EXPECT_EQ(button->colors().disabled, c.hasDisabled ? Color::White() : defaults.disabled);

        engine::ui::PointerEventData finger;
        button->OnPointerDown(finger);
        Frame();
        // The name is the style's sprite with the state added. Without a picture for the state the
        // plain sprite stays, and the tint alone marks the press.
        EXPECT_EQ(sprites->ShownName(), c.hasPressed ? "UI.Button.Alt.Pressed" : "UI.Button.Alt");
        // The finger is lifted before the button is disabled, so the next check does not start
        // from a button still held down.
        button->OnPointerUp(finger);
        button->SetInteractable(false);
        Frame();
        EXPECT_EQ(sprites->ShownName(), c.hasDisabled ? "UI.Button.Alt.Disabled" : "UI.Button.Alt");
        ASSERT_NE(button->object().Find("Text"), nullptr);
        // The button is destroyed and a frame stepped, so each pass starts without the one before
        // it.
        button->object().Destroy();
        Frame();
    }
}

TEST_F(UiKit, AModalTakesTheTouchesBeneathAndPopsUpOverAPausedGame) {
    // The screen gets a definite size because the shade is expected to fill it, which is measured
    // below.
    engine::ui::RectTransform* screen = engine::ui::CreateUiObject(world(), "Screen", nullptr);
    screen->SetSizeDelta({1440, 2560});
    // Modal returns the window, not the shade. The shade is the window's parent, and it is the
    // object to switch when the whole modal is hidden or shown.
    engine::ui::Image* window = kit::Modal(world(), "Shade", &screen->object(), {1000, 700}, 0.6f);
    engine::Object* shade = window->object().parent();
    ASSERT_NE(shade, nullptr);
    auto* dim = shade->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(dim->raycastTarget());
    EXPECT_FLOAT_EQ(dim->color().a, 0.6f);
    EXPECT_EQ(shade->GetComponent<engine::ui::RectTransform>()->rect().width, 1440);
    EXPECT_EQ(shade->GetComponent<engine::ui::RectTransform>()->rect().height, 2560);
    // The window takes touches as well, so one that lands between its controls goes no further.
    EXPECT_TRUE(window->raycastTarget());

    // Hiding the modal and showing it again starts the pop-up afresh, this time with the game
    // already paused.
    shade->SetActive(false);
    Frame();
    runtime.time().SetTimeScale(0.0f);  // the game is paused
    shade->SetActive(true);
    Frame();
    EXPECT_LT(window->object().transform().localScale().x, 1.0f);  // on its way up
    // 60 frames pass while game time stands still, so the scale can reach 1 only if the pop-up
    // runs on time that ignores the time scale.
    Run(1.0f);
    EXPECT_FLOAT_EQ(window->object().transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace presentation::test
