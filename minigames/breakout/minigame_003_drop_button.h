#pragma once

#include <memory>

#include "engine/core/component.h"

namespace minigames::breakout {

class MiniGame003Controller;

// The button that puts the next marble into play: shown while no marble is on the field, one
// is left and the game is not over. Space presses it too.
class Minigame003DropButton : public engine::Component {
public:
    engine::Object* container = nullptr;
    std::shared_ptr<MiniGame003Controller> controller;

    void ShowButton(bool show);
    void Clicked();

protected:
    void Update() override;
};

}  // namespace minigames::breakout
