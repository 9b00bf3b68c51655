#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace minigames::pinball {

class MiniGame008Controller;

// The pinball's first-visit hints: "pull the plunger" until the first marble leaves the
// launch lane, then "tap left or right" until a flipper is pushed; then never again (a bit of
// the progress store remembers it).
class Minigame008Tutorial : public engine::Component {
public:
    static constexpr std::uint8_t TUTORIAL_FLAG_BIT = 16;
    static constexpr int TUTORIAL_DATA_POINT = 109;  // the progress store's tutorial flags

    engine::Object* shooterHelper = nullptr;
    engine::Object* paddlesHelper = nullptr;
    MiniGame008Controller* levelController = nullptr;

    void PinballExitedStartArea();
    void PaddlePushed();
    int tutorialPhase() const { return tutorialPhase_; }

protected:
    void Start() override;

private:
    bool tutorialAlreadyCompleted_ = false;
    int tutorialPhase_ = 0;
};

}  // namespace minigames::pinball
