/*
 * Builds menu elements that take their sprites and text looks from the current theme. PictureFrom
 * and Text are the base: they create a plain white element and attach a component that supplies
 * its theme look, and the larger pieces are put together from them. Each builder parents its
 * element to the object passed in and returns a pointer, so the caller can go on placing or
 * filling it.
 */
#include "menus/menu_kit.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/caption_look.h"
#include "menus/fit_text.h"
#include "menus/pressed_sprite.h"
#include "presentation/medal_display.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"
#include "themes/scale_background_for_theme.h"

namespace menus::kit {

using engine::render::Color;
using themes::Theme;

void Place(engine::ui::RectTransform& rect, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    rect.Set(anchor, anchor, pivot, position, size);
}

void Fill(engine::ui::RectTransform& rect, float left, float bottom, float right, float top) {
    // Clears earlier anchors, position and size first, so the result depends on the margins alone;
    // with none given the rectangle matches the parent.
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    rect.Stretch(left, bottom, right, top);
}

engine::ui::Image* PictureFrom(engine::World& world, const std::string& name,
                               engine::Object* parent, Vec2 size, int atlas,
                               const std::string& sprite) {
    engine::ui::Image* image = engine::ui::CreateImage(world, name, parent, size, Color::White());
    // Keeps decoration from taking touches meant for what lies under it, such as an icon drawn on
    // a button.
    image->SetRaycastTarget(false);
    auto* follower = image->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
    return image;
}

engine::ui::Image* Picture(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& sprite, bool sliced) {
    engine::ui::Image* image = PictureFrom(world, name, parent, size, Theme::ATLAS_UI, sprite);
    if (sliced) image->SetSlicedBySprite();
    return image;
}

engine::ui::Label* Text(engine::World& world, const std::string& name, engine::Object* parent,
                        Vec2 size, const std::string& text, float fontSize, Look look,
                        engine::ui::TextAnchor alignment, bool wrap) {
    engine::ui::Label* label = engine::ui::CreateLabel(world, name, parent, size, text, fontSize);
    label->SetAlignment(alignment);
    label->SetWrapping(wrap);
    label->SetRaycastTarget(false);
    label->SetColor(Color::White());  // the theme's gradient shades it
    if (look == Look::OnColor) {
        // These captions leave here without a gradient follower; CaptionLook styles them instead.
        label->object().AddComponent<CaptionLook>();
        return label;
    }
    auto* follower = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    // OnColor has already returned, so exactly one of the two flags is true.
    follower->isTitle = look == Look::Title;
    follower->isText = look == Look::OnPanel;
    follower->gradientNumber = 1;
    return label;
}

engine::ui::Button* MakeButton(engine::World& world, const std::string& name,
                               engine::Object* parent, Vec2 size, const std::string& caption,
                               const ButtonStyle& style, std::function<void()> onClick) {
    engine::ui::Button* button =
        engine::ui::CreateButton(world, name, parent, size, "", Color::White());
    engine::Object* o = &button->object();
    auto* image = o->GetComponent<engine::ui::Image>();
    if (style.sliced) image->SetSlicedBySprite();
    // The sprite names go to PressedSprite, not to a theme follower as in PictureFrom. With the
    // style's defaults they are UI.Button.Medium, UI.Button.Medium.Pressed and
    // UI.Button.Medium.Disabled; a cleared flag leaves that name unset, for sprite families
    // without that state.
    auto* sprites = o->AddComponent<PressedSprite>();
    sprites->spriteName = style.sprite;
    if (style.hasPressed) sprites->pressedSpriteName = style.sprite + ".Pressed";
    if (style.hasDisabled) sprites->disabledSpriteName = style.sprite + ".Disabled";
    if (!style.icon.empty()) {
        engine::ui::Image* icon =
            Picture(world, "Icon", o, {style.iconSize, style.iconSize}, style.icon);
        icon->rectTransform().SetAnchoredPosition(style.iconOffset);
    }
    if (!caption.empty()) {
        engine::ui::Label* text = Text(world, "Text", o, {}, caption, style.fontSize, style.look);
        // textInset.y is the right margin, not a vertical one: {120, 20} leaves 120 units free on
        // the left and 20 on the right.
        Fill(text->rectTransform(), style.textInset.x, 0, style.textInset.y, 0);
    }
    // An empty function is not registered, as calling one would throw.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::ui::Button* RoundButton(engine::World& world, const std::string& name,
                                engine::Object* parent, float diameter, const std::string& icon,
                                std::function<void()> onClick) {
    // The pressed and disabled flags stay on, so UI.Button.Round.Pressed and
    // UI.Button.Round.Disabled are named too. The empty caption makes MakeButton skip the label; a
    // diameter of 170 gives an icon of 102.
    ButtonStyle style;
    style.sprite = "UI.Button.Round";
    style.sliced = false;
    style.icon = icon;
    style.iconSize = diameter * 0.6f;
    return MakeButton(world, name, parent, {diameter, diameter}, "", style, std::move(onClick));
}

engine::ui::Label* Counter(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& icon) {
    // A size of 400 x 100 gives a pill of 350 x 80: it is narrower to leave room for the icon
    // hanging out on the left.
    engine::ui::Image* pill =
        Picture(world, name, parent, {size.x - size.y * 0.5f, size.y * 0.8f}, "UI.Counter", true);
    engine::Object* o = &pill->object();
    // The icon overhangs the pill's left end, as a coin laid on a label.
    float iconSize = size.y * 1.05f;
    engine::ui::Image* picture = Picture(world, "Icon", o, {iconSize, iconSize}, icon);
    Place(picture->rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
    engine::ui::Label* count = Text(world, "Count", o, {}, "x 0", size.y * 0.46f, Look::OnColor);
    // The icon is centred on the pill's left end, so half of it, 52.5 units for a 100 high
    // counter, covers the pill and the count has to start beyond it.
    Fill(count->rectTransform(), iconSize * 0.5f, 0, size.y * 0.2f, 0);
    count->object().AddComponent<FitText>();
    return count;
}

engine::ui::Image* Backdrop(engine::World& world, engine::Object* parent) {
    engine::ui::Image* backdrop = PictureFrom(world, "Backdrop", parent, {1440, 2560},
                                              Theme::ATLAS_TRACK_OTHER, "Background.Menu");
    // Anchored to the parent's corners with no extra size, so the 1440 x 2560 passed above no
    // longer counts.
    backdrop->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->object().AddComponent<themes::ScaleBackgroundForTheme>()->isMenu = true;
    return backdrop;
}

engine::Object* Medal(engine::World& world, const std::string& name, engine::Object* parent,
                      float size) {
    engine::ui::RectTransform* rect = engine::ui::CreateUiObject(world, name, parent, {size, size});
    engine::Object* o = &rect->object();
    auto* display = o->AddComponent<presentation::MedalDisplay>();
    const char* sprites[3] = {"UI.Icon.Medal.Bronze", "UI.Icon.Medal.Silver", "UI.Icon.Medal.Gold"};
    // One index picks both sprite and slot, so the two arrays must keep the same order.
    engine::WeakRef<engine::Object>* slots[3] = {&display->bronze, &display->silver,
                                                 &display->gold};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Image* icon = Picture(world, sprites[i], o, {size, size}, sprites[i]);
        Fill(icon->rectTransform());
        icon->object().SetActive(false);
        *slots[i] = icon->object().Ref();
    }
    return o;
}

}  // namespace menus::kit
