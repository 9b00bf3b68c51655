/*
 * Turns SDL controller events into key presses and releases on Input. Open starts the subsystem
 * and opens the pads present; after that Handle does the routing: arrivals and departures update
 * the table of open pads, buttons go through ForButton straight to Input, and axis motion goes
 * through Axis and SetHeld. Those two keep a held flag for each direction, so a stream of axis
 * values becomes single key changes.
 */
#include "engine/input/sdl/sdl_gamepad.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine::input {

SdlGamepadTranslator::SdlGamepadTranslator(Input& input) : input_(input) {}

SdlGamepadTranslator::~SdlGamepadTranslator() {
    // The pads must be closed while the subsystem is still running, so it is shut down last, and
    // only if Open started it.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepadTranslator::Open() {
    // Calling Open again does not start the subsystem twice, so the one quit in the destructor
    // balances it. After a failure a later call tries again.
    if (!subsystem_) subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
    return true;
}

void SdlGamepadTranslator::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL can also announce a pad that Open has already found. Opening it again only adds a
    // reference in SDL, so this close drops the extra one and the stored pointer stays valid.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
}

Key SdlGamepadTranslator::ForButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::PadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::PadSelect;
        default:
            return Key::Unknown;
    }
}

void SdlGamepadTranslator::SetHeld(Key key, bool& held, bool now) {
    // Axis events arrive for every small movement; only a change of state reaches Input.
    if (held == now) return;
    held = now;
    now ? input_.KeyDown(key) : input_.KeyUp(key);
}

void SdlGamepadTranslator::Axis(int axis, int value) {
    // The threshold depends on the current state: 14000 does not press a released direction but
    // keeps a held one, which lets go at 12000 or below.
    auto past = [](bool held, int v) { return held ? v > RELEASE_THRESHOLD : v > PRESS_THRESHOLD; };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // Left is negative on this axis, so the value is negated to share the same test. A
            // swing from one side to the other releases Left before pressing Right.
            SetHeld(Key::Left, stickLeft_, past(stickLeft_, -value));
            SetHeld(Key::Right, stickRight_, past(stickRight_, value));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            SetHeld(Key::Left, triggerLeft_, past(triggerLeft_, value));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            SetHeld(Key::Right, triggerRight_, past(triggerRight_, value));
            return;
        default:
            return;
    }
}

void SdlGamepadTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index, as OpenPad expects; in the removal event below it is
            // the instance id that keys pads_.
            if (subsystem_) OpenPad(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(event.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Key key = ForButton(event.cbutton.button);
            if (key == Key::Unknown) return;
            event.type == SDL_CONTROLLERBUTTONDOWN ? input_.KeyDown(key) : input_.KeyUp(key);
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis.axis, event.caxis.value);
            return;
        default:
            return;
    }
}

}  // namespace engine::input
