/*
 * Picks a flip-book's page from accumulated frame time, with the page computed afresh from the
 * total time rather than stepped.
 */
#include "presentation/flip_book_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "presentation/pictures_drawn.h"
#include "themes/load_animated_sprite_from_current_theme.h"

namespace presentation {

int FlipBookClock::FrameAt(float seconds) const {
    if (frameCount <= 1 || framesPerSecond <= 0.0f) return 0;
    // Eight frames at 10 per second with 2 seconds of rest make a turn of 0.8 and a round of 2.8:
    // 0.35 shows frame 3, 1.5 shows frame 0.
    const float turn = static_cast<float>(frameCount) / framesPerSecond;
    const float round = turn + std::max(restSeconds, 0.0f);
    float t = std::fmod(seconds + phaseSeconds, round);
    // fmod keeps the sign of its input, so a negative phase needs lifting back into the round.
    if (t < 0.0f) t += round;
    if (t >= turn) return 0;
    return std::min(static_cast<int>(t * framesPerSecond), frameCount - 1);
}

void FlipBookClock::Update() {
    if (!flipBook) return;
    time_ += runtime().time().deltaTime();
    flipBook->currentSpriteIndex = FrameAt(time_);
}

FlipBookClock* AddFlipBookClock(engine::Object& look, themes::LoadAnimatedSpriteFromCurrentTheme* flipBook) {
    if (!PicturesDrawn(look.world().runtime())) return nullptr;
    auto* clock = look.AddComponent<FlipBookClock>();
    clock->flipBook = flipBook;
    return clock;
}

}  // namespace presentation
