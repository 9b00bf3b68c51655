#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace presentation {

// Turns the pages of a theme flip-book: `frameCount` frames at `framesPerSecond`, then
// `restSeconds` on the first frame before the next round (a coin spins on and on; a jewel
// glints now and then). `phaseSeconds` moves the start within the round, so pickups side by side
// do not glint in step. Time is the game's frame time: a paused game holds the frame.
class FlipBookClock : public engine::Component {
public:
    themes::LoadAnimatedSpriteFromCurrentTheme* flipBook = nullptr;
    int frameCount = 1;
    float framesPerSecond = 10.0f;
    float restSeconds = 0.0f;
    float phaseSeconds = 0.0f;

    // The frame shown `seconds` into the clock's time (0-based, below `frameCount`).
    int FrameAt(float seconds) const;

protected:
    void Update() override;

private:
    float time_ = 0.0f;
};

// A clock for `flipBook` on `look` where pictures are drawn; null where nothing is (a headless
// run's pickups keep their first frame, which only the eye would miss).
FlipBookClock* AddFlipBookClock(engine::Object& look, themes::LoadAnimatedSpriteFromCurrentTheme* flipBook);

}  // namespace presentation
