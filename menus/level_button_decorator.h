#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class Image;
}

namespace menus {

// Dresses a level button of a level menu when the menu starts: a completed level shows its
// done mark and three star places with the stars collected filled in; a level not completed
// shows neither. The lock stays off: every level is open to play.
//
// The images belong to the button and may be absent.
class LevelButtonDecorator : public engine::Component {
public:
    int persistentStateLevelNum = 1;
    engine::ui::Image* emptyStar1 = nullptr;
    engine::ui::Image* emptyStar2 = nullptr;
    engine::ui::Image* emptyStar3 = nullptr;
    engine::ui::Image* filledStar1 = nullptr;
    engine::ui::Image* filledStar2 = nullptr;
    engine::ui::Image* filledStar3 = nullptr;
    engine::ui::Image* uiLock = nullptr;
    engine::ui::Image* doneMark = nullptr;

    // The decoration step (also run when the menu starts).
    void Decorate();

protected:
    void Start() override { Decorate(); }
};

}  // namespace menus
