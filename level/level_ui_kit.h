#pragma once

#include <functional>
#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

// The building blocks of the level screen's layout, in canvas units of the 1440 x 2560
// reference. Every picture follows the current theme (its sprite is looked up by name in the
// theme's atlas and reloaded on a theme switch), every caption takes the theme's text or title
// colours.
namespace level::kit {

// The theme's sprite of that name on the image; sliced: drawn as a 9-slice panel.
void Themed(engine::ui::Image* image, int atlas, const std::string& sprite, bool sliced = false);

// A one-line caption at the anchored position `at`; a title takes the theme's title colours,
// other text the theme's text gradient `gradient` (1 dark ink for light panels, 2 light for
// dark ones).
engine::ui::Label* Text(engine::World& world, const std::string& name, engine::Object* parent,
                        engine::Vec2 size, const std::string& text, float fontSize,
                        bool title = false, engine::Vec2 at = {}, int gradient = 1);

// A picture of the UI atlas (or of `atlas`) that keeps its aspect.
engine::ui::Image* Icon(engine::World& world, const std::string& name, engine::Object* parent,
                        engine::Vec2 size, const std::string& sprite, int atlas = -1);

// A 9-slice panel of the UI atlas.
engine::ui::Image* Panel(engine::World& world, const std::string& name, engine::Object* parent,
                         engine::Vec2 size, const std::string& sprite);

// A button on a 9-slice sprite with a white caption (none when text is empty).
engine::ui::Button* ThemedButton(engine::World& world, const std::string& name,
                                 engine::Object* parent, engine::Vec2 size, const std::string& text,
                                 const std::string& sprite, float fontSize = 64.0f);

// A window button at the anchored position `at`, 420 x 170, calling onClick.
engine::ui::Button* WindowButton(engine::World& world, const std::string& name,
                                 engine::Object* parent, engine::Vec2 at, const std::string& text,
                                 const std::string& sprite, std::function<void()> onClick);

// A round button with an icon, size x size, calling onClick.
engine::ui::Button* RoundButton(engine::World& world, const std::string& name,
                                engine::Object* parent, float size, const std::string& icon,
                                std::function<void()> onClick);

// A modal: a full-screen shade that keeps touches off what is behind it, under a window that
// pops up whenever the shade is shown. Answers the window; the shade is its parent.
engine::ui::Image* Modal(engine::World& world, const std::string& name, engine::Object* modals,
                         engine::Vec2 size);

// Places a rectangle by one anchor point (anchor min = max).
void Place(engine::ui::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 pivot,
           engine::Vec2 at, engine::Vec2 size);
void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 at,
           engine::Vec2 size);

// Lowers the label's font size from maxFontSize until its text fits the label's width (never
// below half of it). Text is measured at the screen's scale, known from the first frame on.
void FitToWidth(engine::ui::Label& label, float maxFontSize);

}  // namespace level::kit
