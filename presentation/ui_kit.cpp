/*
 * Builds themed UI elements in layers: Picture creates an image and passes it to Themed, Panel
 * slices a Picture, and the button and modal builders combine these with Text. Objects are created
 * white and then get a component that follows the theme's sprite or colour; the modal's black
 * shade is the exception. The functions keep no state of their own, so what they set up lives on
 * in the objects and components they create.
 */
#include "presentation/ui_kit.h"

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "presentation/caption_look.h"
#include "presentation/pressed_sprite.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"

namespace presentation::kit {

namespace ui = engine::ui;
using engine::Object;
using engine::render::Color;
using themes::Theme;

// The one point serves as both anchors, so the rectangle is pinned there and does not stretch
// between two anchors.
void Place(engine::Component& part, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    if (auto* rect = part.GetComponent<ui::RectTransform>())
        rect->Set(anchor, anchor, pivot, position, size);
}

// Each call adds a new follower without looking for one already there, so call it once per image.
void Themed(ui::Image& image, int atlas, const std::string& sprite) {
    auto* follower = image.object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
}

ui::Image* Picture(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                   const std::string& sprite, int atlas) {
    ui::Image* image = ui::CreateImage(world, name, parent, size, Color::White());
    // Pictures are often decoration on top of something that reacts, such as the icon on a button,
    // and must not take its touches.
    image->SetRaycastTarget(false);
    Themed(*image, atlas, sprite);
    return image;
}

ui::Image* Panel(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                 const std::string& sprite) {
    ui::Image* image = Picture(world, name, parent, size, sprite);
    image->SetSlicedBySprite();
    return image;
}

ui::Label* Text(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                const std::string& text, float fontSize, Look look, Vec2 at,
                ui::TextAnchor alignment, bool wrap) {
    ui::Label* label = ui::CreateLabel(world, name, parent, size, text, fontSize);
    label->rectTransform().SetAnchoredPosition(at);
    label->SetAlignment(alignment);
    label->SetWrapping(wrap);
    label->SetRaycastTarget(false);
    label->SetColor(Color::White());  // the look shades it
    // This look leaves early so that the label gets just one component that colours it, either
    // CaptionLook or the gradient follower below.
    if (look == Look::OnColor) {
        label->object().AddComponent<CaptionLook>();
        return label;
    }
    auto* follower = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    // Title sets isTitle with gradient 1, OnPanel sets isText with gradient 1, and OnDark sets
    // isText with gradient 2.
    follower->isTitle = look == Look::Title;
    follower->isText = look != Look::Title;
    follower->gradientNumber = look == Look::OnDark ? 2 : 1;
    return label;
}

ui::Button* MakeButton(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                       const std::string& caption, const ButtonStyle& style,
                       std::function<void()> onClick) {
    // The factory gets an empty caption because the real one is added below through Text, which
    // gives it a look from the theme.
    ui::Button* button = ui::CreateButton(world, name, parent, size, "", Color::White());
    Object* o = &button->object();
    auto* image = o->GetComponent<ui::Image>();
    if (style.sliced) image->SetSlicedBySprite();
    auto* sprites = o->AddComponent<PressedSprite>();
    sprites->spriteName = style.sprite;
    // The names are built from the normal sprite, so "UI.Button.Round" gives
    // "UI.Button.Round.Pressed". With a flag off, the component keeps its own default name for
    // that state.
    if (style.hasPressed) sprites->pressedSpriteName = style.sprite + ".Pressed";
    if (style.hasDisabled) sprites->disabledSpriteName = style.sprite + ".Disabled";
    if (!style.icon.empty()) {
        ui::Image* icon = Picture(world, "Icon", o, {style.iconSize, style.iconSize}, style.icon);
        icon->rectTransform().SetAnchoredPosition(style.iconOffset);
    }
    if (!caption.empty()) {
        ui::Label* text = Text(world, "Text", o, {}, caption, style.fontSize, style.look);
        // Both parts of textInset are horizontal: x is the room on the left and y the room on the
        // right. Stretching also replaces the empty size passed to Text.
        text->rectTransform().Stretch(style.textInset.x, 0, style.textInset.y, 0);
    }
    // Calling an empty std::function throws, so an empty handler is never registered.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

ButtonStyle RoundButtonStyle(float diameter, const std::string& icon) {
    ButtonStyle style;
    style.sprite = "UI.Button.Round";
    // The round picture is scaled as a whole; hasPressed and hasDisabled keep their default of
    // true.
    style.sliced = false;
    style.icon = icon;
    // A button 200 across gets an icon of 120.
    style.iconSize = diameter * 0.6f;
    return style;
}

ui::Button* RoundButton(engine::World& world, const std::string& name, Object* parent,
                        float diameter, const std::string& icon, std::function<void()> onClick) {
    return MakeButton(world, name, parent, {diameter, diameter}, "",
                      RoundButtonStyle(diameter, icon), std::move(onClick));
}

ui::Button* WindowButton(engine::World& world, const std::string& name, Object* window, Vec2 at,
                         const std::string& caption, const ButtonStyle& style,
                         std::function<void()> onClick) {
    ui::Button* button =
        MakeButton(world, name, window, WINDOW_BUTTON_SIZE, caption, style, std::move(onClick));
    // Moves only the position; the anchors and pivot stay as the button was created.
    button->GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    return button;
}

ui::Image* Modal(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                 float dim) {
    // Made directly rather than through Picture, so the shade has no theme sprite and its touches
    // are not switched off.
    ui::Image* shade = ui::CreateImage(world, name, parent, {}, Color{0.0f, 0.0f, 0.0f, dim});
    shade->rectTransform().Stretch();
    ui::Image* window = Panel(world, "Window", &shade->object(), size, "UI.Window");
    // Panel leaves touches off; without this, a touch on the window's empty areas would pass
    // through it to the shade.
    window->SetRaycastTarget(true);
    auto* appear = window->object().AddComponent<engine::anim::Animator>();
    // On scaled time the pop would stand still while the game is paused.
    appear->SetUnscaledTime(true);
    engine::anim::BuildAppear(*appear);
    return window;
}

}  // namespace presentation::kit
