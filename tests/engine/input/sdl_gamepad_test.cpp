// Game controller events become the game's keys: buttons by the standard layout, the left
// stick and the triggers with a gap between press and release.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/sdl/sdl_gamepad.h"

namespace engine::input {
namespace {

// Builds controller events by hand, passes them to the translator and steps a frame before reading
// the keys from Input. The translator writes into input, which lives in runtime, so the three
// members depend on being declared in this order. The events start zeroed, so a field that isn't
// set, such as the controller id, is 0.
class SdlGamepadTest : public ::testing::Test {
protected:
    static SDL_Event Button(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = button;
        return e;
    }
    static SDL_Event Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        return e;
    }
    void Frame() { runtime.StepFrames(1); }

    Runtime runtime{Runtime::Options{true, 1, -1}};
    Input& input = runtime.AddSystem(std::make_unique<Input>());
    SdlGamepadTranslator pads{input};
};

// Several buttons may share a key: the d-pad and the shoulder button both give Left. Each case
// therefore releases its button before the next starts, as a key that is still held would not
// report GetKeyDown again.
TEST_F(SdlGamepadTest, ButtonsPressTheGamesKeys) {
    struct Case {
        Uint8 button;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},     {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Right},
        {SDL_CONTROLLER_BUTTON_A, Key::Space},            {SDL_CONTROLLER_BUTTON_B, Key::Back},
        {SDL_CONTROLLER_BUTTON_START, Key::Escape},       {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_X, Key::PadX},             {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
        {SDL_CONTROLLER_BUTTON_BACK, Key::PadSelect},
    };
    for (const Case& c : cases) {
        pads.Handle(Button(SDL_CONTROLLERBUTTONDOWN, c.button));
        Frame();
        EXPECT_TRUE(input.GetKeyDown(c.key)) << int(c.button);
        EXPECT_TRUE(input.GetKey(c.key)) << int(c.button);
        pads.Handle(Button(SDL_CONTROLLERBUTTONUP, c.button));
        Frame();
        EXPECT_FALSE(input.GetKey(c.key)) << int(c.button);
    }
    // A button without a key gives Key::Unknown.
    EXPECT_EQ(SdlGamepadTranslator::ForButton(SDL_CONTROLLER_BUTTON_GUIDE), Key::Unknown);
}

// The press point lies beyond 15000 and is reached by 20000, while the release point lies below
// 14000. So -14000 holds a key that the stronger -15000 could not press, and a stick trembling
// near one value doesn't make the key flicker.
TEST_F(SdlGamepadTest, TheStickAndTriggersHoldWithAGapBeforeLettingGo) {
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, -15000));
    Frame();
    EXPECT_FALSE(input.GetKey(Key::Left));  // not yet past the press point
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, -20000));
    Frame();
    EXPECT_TRUE(input.GetKey(Key::Left));
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, -14000));
    Frame();
    EXPECT_TRUE(input.GetKey(Key::Left));  // inside the gap: still held
    // One event can cross from side to side with no centre value between: it must release Left as
    // well as press Right.
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    Frame();
    EXPECT_FALSE(input.GetKey(Key::Left));
    EXPECT_TRUE(input.GetKey(Key::Right));
    // The centred stick lets go of Right while the left trigger, with the same key as the stick's
    // left side, presses Left in the same frame.
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32000));
    Frame();
    EXPECT_FALSE(input.GetKey(Key::Right));
    EXPECT_TRUE(input.GetKey(Key::Left));
}

}  // namespace
}  // namespace engine::input
