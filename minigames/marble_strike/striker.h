#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace minigames::marble_strike {

class MiniGame002Controller;

// The arm under the marble: it snaps up the moment a strike goes off and sinks back once a
// fresh marble waits for the next shot. Only a picture: the marble's impulse does the work.
class Striker : public engine::Component {
public:
    static constexpr float LIFT = 0.07f;          // world units the arm rises
    static constexpr float SNAP_SECONDS = 0.05f;  // up
    static constexpr float SINK_SECONDS = 0.3f;   // back down

    engine::Object* striker = nullptr;  // the arm's picture
    MiniGame002Controller* controller = nullptr;

    void StartStrike() { striking_ = true; }
    void ResetStrike() { striking_ = false; }
    bool IsStriking() const { return striking_; }

    void Start() override;
    void Update() override;

private:
    bool striking_ = false;
    float restY_ = 0.0f;
    float lift_ = 0.0f;  // 0 down .. 1 up
};

}  // namespace minigames::marble_strike
