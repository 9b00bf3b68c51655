#pragma once

#include <functional>
#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace level {

// The pieces a tutorial is made of, built with the UI kit so they follow the current theme.
// Reference canvas units (1440 x 2560).

// The canvas of a level's tutorial: in the "Modals" layer over the level screen's own modals.
engine::ui::Canvas* BuildTutorialCanvas(engine::World& world);

// What a tutorial window says: a title, a text, the caption of its closing button, and
// optionally a picture (a UI or track-components sprite) or room for a piece demonstration.
struct TutorialWindowText {
    std::string title;
    std::string text;
    std::string button = "Got it";
    std::string picture;        // a track-components sprite shown in the picture area
    bool demoArea = false;      // leave the picture area to a PieceDemo
    std::string secondButton;   // a second button's caption (empty for none)
};

struct TutorialWindow {
    engine::Object* shade = nullptr;   // show and hide this: the dimmed blocker and the window
    engine::Object* window = nullptr;
    engine::ui::RectTransform* pictureArea = nullptr;  // where a demonstration goes
};

// A blocking window: a modal (its shade takes every touch meant for the level) with the title,
// the picture area, the text and the button(s) at its foot. Visible as built.
TutorialWindow BuildTutorialWindow(engine::World& world, engine::Object* parent,
                                   const std::string& name, const TutorialWindowText& content,
                                   std::function<void()> onButton,
                                   std::function<void()> onSecondButton = {});

// A hint: a small panel with an icon and a line of text that takes no touches, so the player
// plays on beneath it; anchored at `anchorY` (0 bottom .. 1 top of the screen) at height y.
engine::Object* BuildHint(engine::World& world, engine::Object* parent, const std::string& name,
                          const std::string& text, const std::string& icon, float anchorY,
                          float y);

}  // namespace level
