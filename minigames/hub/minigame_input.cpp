/*
 * Answers the minigames' input questions by polling the runtime's input and UI systems, keeping no
 * input state of its own. When a system is absent, the answers are no touches, no key and not over
 * the UI.
 */
#include "minigames/hub/minigame_input.h"

#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace minigames {

using engine::input::Input;
using engine::input::Key;

namespace {

template <class F>
bool AnyKey(const engine::Runtime& runtime, Key a, Key b, F&& test) {
    const Input* input = Input::Of(runtime);
    // True if either key passes the test; without an input system it is false and the test is not
    // run.
    return input && (test(*input, a) || test(*input, b));
}
bool Held(const Input& i, Key k) { return i.GetKey(k); }
bool Down(const Input& i, Key k) { return i.GetKeyDown(k); }
bool Up(const Input& i, Key k) { return i.GetKeyUp(k); }

}  // namespace

const std::vector<engine::input::Touch>& MinigameInput::Touches(const engine::Runtime& runtime) {
    // Static, because the function returns a reference and must have something lasting to refer to
    // when there is no input.
    static const std::vector<engine::input::Touch> none;
    const Input* input = Input::Of(runtime);
    return input ? input->touches() : none;
}

bool MinigameInput::OverUI(const engine::Runtime& runtime, const engine::input::Touch& touch) {
    auto* ui = engine::ui::UiSystem::Of(runtime);
    return ui && ui->events().IsPointerOverUI(touch.fingerId);
}

bool MinigameInput::LeftHeld(const engine::Runtime& r) { return AnyKey(r, Key::Left, Key::A, Held); }
bool MinigameInput::RightHeld(const engine::Runtime& r) { return AnyKey(r, Key::Right, Key::D, Held); }
bool MinigameInput::LeftPressed(const engine::Runtime& r) { return AnyKey(r, Key::Left, Key::A, Down); }
bool MinigameInput::RightPressed(const engine::Runtime& r) { return AnyKey(r, Key::Right, Key::D, Down); }
// Letting go of one key counts even while the other is down, so LeftReleased and LeftHeld can both
// be true in one frame.
bool MinigameInput::LeftReleased(const engine::Runtime& r) { return AnyKey(r, Key::Left, Key::A, Up); }
bool MinigameInput::RightReleased(const engine::Runtime& r) { return AnyKey(r, Key::Right, Key::D, Up); }
// Launch has a single key, passed twice to fit AnyKey.
bool MinigameInput::LaunchHeld(const engine::Runtime& r) { return AnyKey(r, Key::Space, Key::Space, Held); }
bool MinigameInput::LaunchPressed(const engine::Runtime& r) { return AnyKey(r, Key::Space, Key::Space, Down); }
bool MinigameInput::LaunchReleased(const engine::Runtime& r) { return AnyKey(r, Key::Space, Key::Space, Up); }

}  // namespace minigames
