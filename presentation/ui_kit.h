#pragma once

#include <functional>
#include <string>

#include "engine/core/vec.h"
#include "engine/ui/label.h"
#include "themes/theme.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The builders every screen written in code is made of: the menus, the level screen and the
// theme manager window. Every picture follows the current theme (its sprite is looked up by
// name in one of the theme's atlases and reloaded on a theme switch) and every text takes one
// of the theme's looks, so a theme switch restyles the whole screen. Sizes and positions are
// reference-canvas units (1440 x 2560, y up); a new element is centred in its parent.
namespace presentation::kit {

using engine::Vec2;

// How a text reads against what is behind it.
enum class Look {
    Title,    // the theme's first title look: headings on the backdrop, windows and ribbons
    OnPanel,  // the first text look: dark ink on light panels, frost on dark ones
    OnDark,   // the second text look, light and outlined: counts on the level's dark pills
              // and the captions of its buttons
    OnColor,  // light outlined captions in one palette colour: on buttons, ribbons, counters
              // and the backdrop of the menus (see CaptionLook)
};

// Anchors (anchor min = max = `anchor`), pivot, position and size of the UI rectangle of the
// object `part` sits on (a RectTransform, or any component beside one: an image, a label, a
// button); nothing happens on an object without one.
void Place(engine::Component& part, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

// Gives an image the current theme's sprite `sprite` of atlas `atlas` (a Theme::ATLAS_ index),
// now and after every theme switch.
void Themed(engine::ui::Image& image, int atlas, const std::string& sprite);

// A picture of a theme sprite stretched over `size`. Touches pass through it unless it is
// made a target (SetRaycastTarget).
engine::ui::Image* Picture(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& sprite,
                           int atlas = themes::Theme::ATLAS_UI);
// A 9-slice panel of a UI sprite: its corners keep their size, sliced by the borders the
// theme's atlas gives the sprite. Touches pass through it unless it is made a target.
engine::ui::Image* Panel(engine::World& world, const std::string& name, engine::Object* parent,
                         Vec2 size, const std::string& sprite);

// A text in one of the theme's looks at the anchored position `at`, one line unless wrapping
// is asked for. Touches pass through it.
engine::ui::Label* Text(engine::World& world, const std::string& name, engine::Object* parent,
                        Vec2 size, const std::string& text, float fontSize, Look look, Vec2 at = {},
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                        bool wrap = false);

// What a button looks like: its sprite family (`sprite`, with ".Pressed" and ".Disabled"
// shown in those states where the atlas has them; a state without a picture of its own tints
// the normal one), an optional icon and a caption.
struct ButtonStyle {
    std::string sprite = "UI.Button.Medium";
    bool hasPressed = true;
    bool hasDisabled = true;
    bool sliced = true;
    std::string icon;  // UI atlas sprite drawn on the button; empty for none
    float iconSize = 110.0f;
    Vec2 iconOffset{0.0f, 0.0f};
    float fontSize = 72.0f;
    Look look = Look::OnColor;
    Vec2 textInset{0.0f, 0.0f};  // caption room taken on the left (icon) and right
};
// A button wired to `onClick` (which plays the click itself, as the operations bound to
// buttons do; may be empty). The caption, when there is one, is the child "Text" filling the
// button within the style's insets.
engine::ui::Button* MakeButton(engine::World& world, const std::string& name,
                               engine::Object* parent, Vec2 size, const std::string& caption,
                               const ButtonStyle& style, std::function<void()> onClick);

// The style of a round button `diameter` across with an icon: "UI.Button.Round" with its
// pressed and disabled pictures, the icon six tenths of the button.
ButtonStyle RoundButtonStyle(float diameter, const std::string& icon);
// A round button with an icon, in RoundButtonStyle.
engine::ui::Button* RoundButton(engine::World& world, const std::string& name,
                                engine::Object* parent, float diameter, const std::string& icon,
                                std::function<void()> onClick);

// The buttons along the foot of a window.
inline constexpr Vec2 WINDOW_BUTTON_SIZE{420.0f, 170.0f};
// A window's button, WINDOW_BUTTON_SIZE, at the anchored position `at`.
engine::ui::Button* WindowButton(engine::World& world, const std::string& name,
                                 engine::Object* window, Vec2 at, const std::string& caption,
                                 const ButtonStyle& style, std::function<void()> onClick);

// How dark a modal's shade makes what lies beneath it.
inline constexpr float MODAL_DIM = 0.55f;
// A modal: a shade `name` over the whole of `parent`, dimmed by `dim` (1: black), that takes
// every touch meant for what is beneath, under a 9-slice window "Window" that takes its own
// touches and pops up each time the shade is shown. The pop runs on the player's time:
// modals also come up over a paused game (the pause modal itself, the theme manager's
// windows over a paused minigame). Answers the window; the shade is its parent, the object
// to show and hide.
engine::ui::Image* Modal(engine::World& world, const std::string& name, engine::Object* parent,
                         Vec2 size, float dim = MODAL_DIM);

}  // namespace presentation::kit
