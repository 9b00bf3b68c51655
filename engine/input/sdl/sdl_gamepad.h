#pragma once

#include <map>

#include "engine/input/key.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::input {

class Input;

// Game controllers through SDL's game controller API (its mapping database gives every pad the
// same standard layout), turned into the keys the game already reads: the d-pad, the left
// stick, the shoulder buttons and the triggers steer (Left / Right, and Up / Down on the
// d-pad), A launches (Space), B is the back key and Start pauses (Escape); X, Y and Back
// arrive as the pad's own keys PadX, PadY and PadSelect, for controls bound to them. Pads plugged in
// while the game runs are opened as they arrive and closed as they leave.
class SdlGamepadTranslator {
  public:
    // Stick or trigger travel (of 32767) past which it counts as held, and back under which it
    // counts as let go: the gap keeps a resting stick from chattering.
    static constexpr int PRESS_THRESHOLD = 16000;
    static constexpr int RELEASE_THRESHOLD = 12000;

    explicit SdlGamepadTranslator(Input& input);
    ~SdlGamepadTranslator();
    SdlGamepadTranslator(const SdlGamepadTranslator&) = delete;
    SdlGamepadTranslator& operator=(const SdlGamepadTranslator&) = delete;

    // Starts SDL's game controller subsystem and opens the pads already plugged in; false when
    // SDL cannot (no pads are then ever reported).
    bool Open();
    void Handle(const SDL_Event& event);

    // The game's key for an SDL game controller button, Unknown when it has none.
    static Key ForButton(int sdlButton);

  private:
    void OpenPad(int deviceIndex);
    void Axis(int axis, int value);
    void SetHeld(Key key, bool& held, bool now);

    Input& input_;
    bool subsystem_ = false;
    std::map<int, _SDL_GameController*> pads_;  // by SDL joystick instance id
    bool stickLeft_ = false, stickRight_ = false;
    bool triggerLeft_ = false, triggerRight_ = false;
};

}  // namespace engine::input
