/*
 * Feeds SDL mouse, touch, keyboard and focus events to Input as finger and key calls. Handle
 * converts positions with the two callbacks, then uses mouseDown_ and the finger table to decide
 * whether a motion or release belongs to a press that was accepted. Presses outside the game area
 * are never recorded, so the rest of their gesture is dropped too. Losing focus cancels the
 * touches and clears both pieces of state together.
 */
#include "engine/input/sdl/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine::input {

// The callbacks are kept and called for each event that needs them, so they can follow a change of
// window size. Input is held by reference and must outlive this object.
SdlInputTranslator::SdlInputTranslator(Input& input, ToScreen toScreen, WindowSize windowSize)
    : input_(input), toScreen_(std::move(toScreen)), windowSize_(std::move(windowSize)) {}

// Looks up our number for an SDL finger. With create false an unknown finger gives -1; real
// numbers start at 1, 0 being the mouse, so callers test for above 0.
int SdlInputTranslator::FingerFor(long long sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest number from 1 up that no finger down holds.
    int id = 1;
    // The table is ordered by SDL's id, not ours, so the scan starts over after each bump. With 2
    // and 1 held in that order, 1 is taken, then 2 is taken on the second pass, and 3 is free.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [sdl, ours] : fingers_) {
            if (ours == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInputTranslator::InGameArea(Vec2 p) const {
    // The right and top edges are exclusive: on a screen 720 wide, x = 719.5 is inside and 720 is
    // outside.
    return p.x >= 0.0f && p.y >= 0.0f && p.x < input_.screenWidth() && p.y < input_.screenHeight();
}

void SdlInputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Motion and button events keep "which" in different members of the SDL union, so the
            // event type decides which one to read.
            bool fromTouch = event.type == SDL_MOUSEMOTION
                                 ? event.motion.which == SDL_TOUCH_MOUSEID
                                 : event.button.which == SDL_TOUCH_MOUSEID;
            if (fromTouch) return;
            if (event.type == SDL_MOUSEMOTION) {
                Vec2 p = toScreen_(static_cast<float>(event.motion.x),
                                   static_cast<float>(event.motion.y));
                // The same motion is a drag while an accepted press is held, and a hover
                // otherwise.
                if (mouseDown_) {
                    input_.FingerMove(0, p);
                } else {
                    input_.MouseHover(p);
                }
                return;
            }
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Vec2 p =
                toScreen_(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // A press that is refused leaves mouseDown_ false, so its release matches neither
            // branch and Input never sees an up without a down.
            if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
                if (!InGameArea(p)) return;  // a press on the black bars reaches nothing
                mouseDown_ = true;
                input_.FingerDown(0, p);
            } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
                // The release is passed on wherever the pointer is, so a drag that ends on the
                // black bars still ends.
                mouseDown_ = false;
                input_.FingerUp(0, p);
            }
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 size = windowSize_();
            // Touch positions run from 0 to 1 across the window: 0.5 in a window 800 points wide
            // is 400, which toScreen_ then converts.
            Vec2 p = toScreen_(event.tfinger.x * size.x, event.tfinger.y * size.y);
            long long sdlFinger = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // Returns before a number is assigned, so later motion and lifting of this finger
                // find no entry and are ignored.
                if (!InGameArea(p)) return;
                input_.FingerDown(FingerFor(sdlFinger, true), p);
            } else if (event.type == SDL_FINGERMOTION) {
                int id = FingerFor(sdlFinger, false);
                if (id > 0) input_.FingerMove(id, p);
            } else {
                int id = FingerFor(sdlFinger, false);
                if (id > 0) {
                    input_.FingerUp(id, p);
                    // Frees the number for the next finger that goes down. It is erased after
                    // FingerUp has used it.
                    fingers_.erase(sdlFinger);
                }
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats key-down events while a key is held; dropping the repeats leaves one
            // KeyDown per press.
            if (event.key.repeat) return;
            Key key = FromSdlKeycode(event.key.keysym.sym);
            if (key == Key::Unknown) return;
            if (event.type == SDL_KEYDOWN) {
                input_.KeyDown(key);
            } else {
                input_.KeyUp(key);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The system took the pointer away: touches are cancelled, not ended.
                input_.CancelAll();
                // Forgets the presses that were just cancelled: a mouse release or finger motion
                // arriving afterwards finds nothing held and sends no further touch event.
                mouseDown_ = false;
                fingers_.clear();
            }
            return;
        default:
            return;
    }
}

Key SdlInputTranslator::FromSdlKeycode(int keycode) {
    // The three range mappings rely on Key listing letters, digits and function keys in the same
    // unbroken order as SDL's codes. SDLK_c is 2 past SDLK_a, so it gives Key::A + 2, which is
    // Key::C. Inserting a value inside one of those runs would shift the keys after it.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
    }
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    }
    switch (keycode) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        // The keypad's Enter shares Return, so the game cannot tell the two apart.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_AC_BACK:
            return Key::Back;
        default:
            return Key::Unknown;
    }
}

}  // namespace engine::input
