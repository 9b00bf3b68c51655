#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace menus {

class MenuBlocker;

// The support notice: a window over a dimmed screen on a canvas of its own in the "Modals"
// layer, hidden until shown, with its text and an OK button that hides it.
MenuBlocker* BuildMenuBlocker(engine::World& world);

// The corrupt-save notice of the main menu: covers the whole screen (nothing of the menu
// beneath shows or takes touches) and explains that progress is not saved. Hidden until the
// main menu shows it.
engine::Object* BuildCorruptSaveNotice(engine::World& world);

}  // namespace menus
