// The SDL event translator, fed hand-made SDL events (no window or video driver needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/sdl/sdl_input.h"

namespace engine::input {
namespace {

// A 400 × 800 point window showing a game area of half its size in screen pixels, offset by
// (0, 0): screen = (x / 2, (800 - y) / 2).
class SdlInputTest : public ::testing::Test {
  protected:
    // Half the 400 × 800 window, so the game area fills it and no bars are left.
    void SetUp() override { input.SetScreenSize(200, 400); }

    // SDL_Event is a union, so motion and button events must be filled through their own member.
    // Button events are for the left button; a test that needs another changes it afterwards.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    void Frame() { runtime.StepFrames(1); }

    Runtime runtime{Runtime::Options{true, 1, -1}};
    Input& input = runtime.AddSystem(std::make_unique<Input>());
    // The first callback turns window points into screen pixels, with y flipped. The second gives
    // the window size by which finger fractions are multiplied before they go through the first.
    SdlInputTranslator translator{input,
                                  [](float x, float y) {
                                      return Vec2{x / 2, (800 - y) / 2};
                                  },
                                  [] {
                                      return Vec2{400, 800};
                                  }};
};

TEST_F(SdlInputTest, LeftMouseButtonIsFingerZero) {
    // (40 / 2, (800 - 760) / 2) = (20, 20): the mouse position follows even with no button down.
    translator.Handle(Mouse(SDL_MOUSEMOTION, 40, 760));  // hovering: no touch
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 20}));

    translator.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    ASSERT_NE(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{50, 300}));

    translator.Handle(Mouse(SDL_MOUSEMOTION, 120, 200));
    Frame();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, (Vec2{10, 0}));

    SDL_Event right = Mouse(SDL_MOUSEBUTTONUP, 120, 200);
    right.button.button = SDL_BUTTON_RIGHT;
    translator.Handle(right);  // other buttons are not touches
    Frame();
    // Had the right button's release counted, finger 0 would have ended here.
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Stationary);

    translator.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 200));
    Frame();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
}

// SDL's finger ids can be any number, so each new finger gets the lowest free number from 1 up; 0
// belongs to the mouse. SDL_TOUCH_MOUSEID marks mouse events that SDL makes from touches, which
// would otherwise count the same finger twice.
TEST_F(SdlInputTest, TouchScreenFingersAreNumberedFromOneAndMouseCopiesOfThemIgnored) {
    translator.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    translator.Handle(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.75f));
    translator.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 400, SDL_TOUCH_MOUSEID));
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{50, 200}));  // 0.25 of 400 points, 0.5 of 800
    // 0.5 × 400 = 200 and 0.75 × 800 = 600 in points, which give (100, (800 - 600) / 2) = (100,
    // 100).
    EXPECT_EQ(input.FindTouch(2)->position, (Vec2{100, 100}));
    EXPECT_EQ(input.FindTouch(0), nullptr);

    translator.Handle(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    Frame();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    translator.Handle(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));  // takes the freed number
    translator.Handle(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    // Finger 7 shows Began in the first frame and Stationary in the second. Finger 42 keeps number
    // 2 although number 1 was given out again.
    Frame();
    Frame();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
    // 0.1 of the window is (40, 80) in points, so (20, 360) on screen. This start position proves
    // that number 1 now belongs to the new finger.
    EXPECT_EQ(input.FindTouch(1)->startPosition, (Vec2{20, 360}));
    EXPECT_EQ(input.FindTouch(2)->position, (Vec2{100, 200}));
}

TEST_F(SdlInputTest, PressesOnTheBarsAreDroppedAndFocusLossCancels) {
    input.SetScreenSize(100, 400);  // the window is wider than the game area now
    translator.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 400));  // screen x 150: right of the area
    // 0.9 × 400 / 2 = 180, also beyond the width of 100.
    translator.Handle(Finger(SDL_FINGERDOWN, 5, 0.9f, 0.5f));
    Frame();
    EXPECT_EQ(input.touchCount(), 0);

    // Inside the area at x = 50, so this press counts and leaves a touch for the focus loss to
    // cancel.
    translator.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 400));
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translator.Handle(focus);
    Frame();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, KeysIncludingTheAndroidBackKey) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDLK_q));
    Frame();
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.GetKeyDown(Key::Back));
    EXPECT_TRUE(input.GetKeyDown(Key::Q));
    translator.Handle(KeyEvent(SDL_KEYUP, SDLK_q));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(Key::Q));

    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // The first and last letters, digits and function keys check the ends of each range. The
    // keypad's enter shares Return, and a key the game has no name for gives Unknown.
    for (Case c : {Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z},
                   Case{SDLK_0, Key::Num0}, Case{SDLK_9, Key::Num9}, Case{SDLK_F1, Key::F1},
                   Case{SDLK_F12, Key::F12}, Case{SDLK_KP_ENTER, Key::Return},
                   Case{SDLK_CAPSLOCK, Key::Unknown}}) {
        EXPECT_EQ(SdlInputTranslator::FromSdlKeycode(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

}  // namespace
}  // namespace engine::input
