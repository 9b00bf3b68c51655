#pragma once

namespace level {

// How the level state has its machine framed on screen: the screen layer's camera
// implements it (LevelCamera). Called from the main loop at the moments the framing changes.
class LevelView {
public:
    virtual ~LevelView() = default;
    // The level starts: measure the bars around the machine, fit the camera to it.
    virtual void FrameLevel() = 0;
    // The objects went back to their places after a run: fit the camera to the machine again.
    virtual void FrameMachine() = 0;
    // Once a frame during a run in a level whose camera follows the marbles.
    virtual void FollowBalls() = 0;
};

}  // namespace level
