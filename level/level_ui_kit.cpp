/*
 * Assembles the level screen's captions, pictures, buttons and windows from the engine's UI
 * factory. Larger blocks reuse smaller ones: a window button is a themed button put in place, and
 * a modal is a shade around a panel. The look is attached as theme components on the created
 * objects, which carry the sprite name or gradient number. The placing and fitting helpers work on
 * elements that already exist.
 */
#include "level/level_ui_kit.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"

namespace level::kit {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using engine::render::Color;
using themes::Theme;

namespace {

// Title and text exclude each other, so the component gets exactly one of the two flags.
void Look(ui::Label* label, bool title, int gradient) {
    auto* look = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    look->isTitle = title;
    look->isText = !title;
    look->gradientNumber = gradient;
}

}  // namespace

void Themed(ui::Image* image, int atlas, const std::string& sprite, bool sliced) {
    // Slicing is only ever switched on here; passing false leaves the image's drawing mode as it
    // was.
    if (sliced) image->SetSlicedBySprite();
    auto* follower = image->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
}

ui::Label* Text(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                const std::string& text, float fontSize, bool title, Vec2 at, int gradient) {
    ui::Label* label = ui::CreateLabel(world, name, parent, size, text, fontSize);
    // Lets touches pass through the caption to whatever lies under it, such as a button.
    label->SetRaycastTarget(false);
    label->SetWrapping(false);
    label->rectTransform().SetAnchoredPosition(at);
    Look(label, title, gradient);
    return label;
}

ui::Image* Icon(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                const std::string& sprite, int atlas) {
    ui::Image* image = ui::CreateImage(world, name, parent, size, Color::White());
    image->SetPreserveAspect(true);
    // RoundButton lays an icon over its button, so the picture must not catch the press itself.
    image->SetRaycastTarget(false);
    // A negative atlas, the default, stands for the UI atlas.
    Themed(image, atlas < 0 ? Theme::ATLAS_UI : atlas, sprite);
    return image;
}

ui::Image* Panel(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                 const std::string& sprite) {
    ui::Image* image = ui::CreateImage(world, name, parent, size, Color::White());
    Themed(image, Theme::ATLAS_UI, sprite, true);
    return image;
}

ui::Button* ThemedButton(engine::World& world, const std::string& name, Object* parent, Vec2 size,
                         const std::string& text, const std::string& sprite, float fontSize) {
    ui::Button* button = ui::CreateButton(world, name, parent, size, text);
    Themed(button->object().GetComponent<ui::Image>(), Theme::ATLAS_UI, sprite, true);
    // A button made with an empty text has no label to dress, as in RoundButton, and the font size
    // then goes unused.
    if (auto* label = button->object().GetComponentInChildren<ui::Label>()) {
        label->SetFontSize(fontSize);
        label->SetColor(Color::White());
        Look(label, false, 2);
    }
    return button;
}

ui::Button* WindowButton(engine::World& world, const std::string& name, Object* parent, Vec2 at,
                         const std::string& text, const std::string& sprite,
                         std::function<void()> onClick) {
    ui::Button* button = ThemedButton(world, name, parent, {420, 170}, text, sprite, 58);
    button->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

ui::Button* RoundButton(engine::World& world, const std::string& name, Object* parent, float size,
                        const std::string& icon, std::function<void()> onClick) {
    ui::Button* button = ThemedButton(world, name, parent, {size, size}, "", "UI.Button.Round");
    // The icon is a child of the button and moves with it; on a button of size 200 it measures
    // 128.
    Icon(world, "Icon", &button->object(), {size * 0.64f, size * 0.64f}, icon);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

ui::Image* Modal(engine::World& world, const std::string& name, Object* modals, Vec2 size) {
    ui::Image* shade = ui::CreateImage(world, name, modals, {}, Color{0.0f, 0.0f, 0.0f, 0.55f});
    // Anchors from corner to corner with a zero size stretch the shade over its whole parent,
    // which is why it is created without a size.
    shade->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::Image* window = Panel(world, "Window", &shade->object(), size, "UI.Window");
    auto* appear = window->object().AddComponent<engine::anim::Animator>();
    // Modals also come up over a paused game (the pause modal itself, the theme manager's
    // "Paused"), so they keep the player's time, not the game's.
    appear->SetUnscaledTime(true);
    engine::anim::BuildAppear(*appear);
    return window;
}

void Place(ui::RectTransform& rect, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    // With one point as both minimum and maximum anchor, the size is the rectangle's own and does
    // not stretch with the parent.
    rect.Set(anchor, anchor, pivot, at, size);
}

void Place(Object& object, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    // An object without a rect transform is left as it is.
    if (auto* rect = object.GetComponent<ui::RectTransform>())
        Place(*rect, anchor, pivot, at, size);
}

void FitToWidth(ui::Label& label, float maxFontSize) {
    // Set before measuring, so that the text is measured at the largest size. This also undoes an
    // earlier shrink, and the call can be repeated after the text changes.
    label.SetFontSize(maxFontSize);
    float width = label.rectTransform().rect().width;
    float needed = label.PreferredSize().x;
    // Text that fits, or a width or measure of zero, keeps the maximum size; needed is also the
    // divisor below. From size 60, a width of 300 and a need of 400 give 45 - 2 = 43. A width of
    // 100 would give 13, so the floor of 30 applies and the text still overflows.
    if (needed <= width || needed <= 0.0f || width <= 0.0f) return;
    // Glyphs grow with the size; the step below the proportion absorbs their rounding.
    label.SetFontSize(std::max(maxFontSize * 0.5f, maxFontSize * width / needed - 2.0f));
}

}  // namespace level::kit
