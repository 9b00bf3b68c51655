#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Canvas;
class Label;
}  // namespace engine::ui

namespace menus {

// A modal notice over a menu (the support address): its object is the modal, shown while
// active, on a canvas of its own above the screen that takes every touch beneath it.
class MenuBlocker : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Label* modalText = nullptr;

    void SetModalText(const std::string& text);
    // Shows the modal (no click: the caller's button made it).
    void ShowMenuBlocker();
    // Bound to the modal's close button: click and hide.
    void HideMenuBlocker();
    bool IsShown() const;

protected:
    // First shown: the canvas gets the main camera.
    void Awake() override;
};

}  // namespace menus
