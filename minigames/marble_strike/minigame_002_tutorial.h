#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace minigames::marble_strike {

class MiniGame002Controller;

// The first game's hints: a hand on the direction slider until it has been moved, then one on
// the strength slider until it is pressed; done once, remembered in the progress store.
class Minigame002Tutorial : public engine::Component {
public:
    static constexpr int TUTORIAL_FLAG_BIT = 10;
    static constexpr int TUTORIAL_DATA_POINT = 109;

    engine::Object* horizontalPointer = nullptr;
    engine::Object* verticalPointer = nullptr;
    MiniGame002Controller* levelController = nullptr;

    void Start() override;
    void OnHorizontalPointerDown();
    void OnHorizontalPointerUp();
    void OnVerticalPointerDown();
    int phase() const { return tutorialPhase_; }
    bool AlreadyCompleted() const { return tutorialAlreadyCompleted_; }

private:
    bool tutorialAlreadyCompleted_ = false;
    int tutorialPhase_ = 0;
};

}  // namespace minigames::marble_strike
