#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames {

// The turn of a minigame coin: the theme's six coin frames ("ExtraRun.1".."ExtraRun.6") shown
// one after another. A coin made with a clock takes its frame from the clock's, so every coin
// on screen turns in step however late it was made; a coin without one is a clock itself.
class CoinSpin : public engine::Component {
public:
    static constexpr float FRAMES_PER_SECOND = 10.0f;
    themes::LoadAnimatedSpriteFromCurrentTheme* flipBook = nullptr;

protected:
    void Update() override;

private:
    float time_ = 0.0f;
};

// Turns a coin made by the level's coin builder into a spinning one. Answers its flip-book,
// the clock to hand to later coins (`clock` may be null: the coin keeps its own time).
themes::LoadAnimatedSpriteFromCurrentTheme* MakeSpinningCoin(engine::Object& coin,
                                                             themes::LoadAnimatedSpriteFromCurrentTheme* clock);

}  // namespace minigames
