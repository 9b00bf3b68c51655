#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace minigames::coin_gutter {

class MiniGame001Controller;

// The coin gutter's Go: shown while the marble waits at the top (not during a drop, not after
// the game), and it starts the run that drops the marble. Space and the pad's A press it too
// (the controller reads them).
class CoinGutterGoButton : public engine::Component {
public:
    engine::Object* container = nullptr;  // the button
    MiniGame001Controller* controller = nullptr;

    void Clicked();
    void Update() override;
};

}  // namespace minigames::coin_gutter
