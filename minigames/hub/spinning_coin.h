#pragma once

namespace engine {
class Object;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames {

// A minigame coin's turn: the level's coin builder already spins every coin on a clock of its
// own ("ExtraRun.1".."ExtraRun.6"); a coin handed a clock takes its frame from the clock's
// instead, so every coin on screen turns in step however late it was made. Answers the coin's
// flip-book, the clock to hand to later coins (null when `coin` is not a built coin).
themes::LoadAnimatedSpriteFromCurrentTheme* MakeSpinningCoin(engine::Object& coin,
                                                             themes::LoadAnimatedSpriteFromCurrentTheme* clock);

}  // namespace minigames
