#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/vec.h"
#include "engine/input/key.h"

union SDL_Event;

namespace engine::input {

class Input;

// Turns SDL events into the input system's raw events: the left mouse button as finger 0,
// touch-screen fingers as 1, 2, ... (SDL's normalised finger coordinates are taken as
// fractions of the window), key presses by SDL keycode (SDLK_AC_BACK is the back key), focus
// loss as a cancel of every touch. A press that begins outside the game area (on the black
// bars) is dropped; a touch that began inside is followed wherever it goes. SDL's mouse events
// synthesised from touches are ignored, the real touch events being used instead.
//
// toScreen maps a position in window points to screen pixels (game area, y up);
// windowSize gives the window's size in points.
class SdlInputTranslator {
  public:
    using ToScreen = std::function<Vec2(float windowX, float windowY)>;
    using WindowSize = std::function<Vec2()>;

    SdlInputTranslator(Input& input, ToScreen toScreen, WindowSize windowSize);

    void Handle(const SDL_Event& event);

    // The game's key for an SDL keycode, Unknown when the game has none.
    static Key FromSdlKeycode(int keycode);

  private:
    int FingerFor(long long sdlFinger, bool create);
    bool InGameArea(Vec2 screen) const;

    Input& input_;
    ToScreen toScreen_;
    WindowSize windowSize_;
    bool mouseDown_ = false;
    std::map<long long, int> fingers_;  // SDL finger id -> our finger id
};

}  // namespace engine::input
