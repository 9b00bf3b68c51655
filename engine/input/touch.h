#pragma once

#include <cstdint>

#include "engine/core/vec.h"

namespace engine::input {

// The life of a touch, one phase per frame: Began in the frame the finger went down, then
// Moved (it moved since last frame) or Stationary, then Ended (lifted) or Canceled (the system
// took it away: focus lost, a script's "cancel"), after which it is gone the next frame.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

// One finger as the game sees it in a frame. Positions are screen pixels: the game area,
// origin bottom-left, y up. The mouse's left button is finger 0; touch-screen fingers are 1, 2,
// ... (the lowest number free when the finger goes down).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;     // since last frame; zero in the frame it began
    Vec2 startPosition;     // where it began
    float duration = 0.0f;  // unscaled seconds since it began

    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine::input
