/*
 * Lets the player rebind level actions, one at a time. Listen puts a row into waiting, Update
 * takes the first usable key after that frame, binds and saves it, and Finish ends the wait and
 * redraws the rows. While a row waits, the app's own answer to the back key is off, so Listen,
 * Finish, Update and OnDestroy must together make sure it comes back on.
 */
#include "menus/controls/controls_menu.h"

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "presentation/sound_calls.h"

namespace menus {

using engine::input::Key;

namespace {

void AnswerBack(bool answer) {
    if (app::GlobalState::instance) app::GlobalState::instance->EnableRespondingToAndroidBackButton(answer);
}

}  // namespace

std::string ControlsMenu::BindingText(const app::ControlBindings::Binding& binding) {
    std::string key = binding.key == Key::Unknown ? "-" : std::string(engine::input::KeyName(binding.key));
    std::string button = binding.button == Key::Unknown ? "-" : app::ControlBindings::ButtonName(binding.button);
    // The two escaped bytes are the UTF-8 form of the middle dot; the space after them ends the
    // hex escape.
    return key + " \xC2\xB7 " + button;
}

app::ControlBindings& ControlsMenu::bindings() {
    app::ControlBindings* served = app::ControlBindings::Of(runtime());
    return served ? *served : fallback_;
}

void ControlsMenu::Listen(app::ControlAction action) {
    presentation::PlayUIClick();
    listening_ = action;
    listenedAt_ = runtime().time().frameCount();
    // Escape now means "never mind", not "leave the screen".
    AnswerBack(false);
    // Drops a restore still pending from an earlier Finish; otherwise the next Update would switch
    // the back key on again in the middle of this wait.
    restoreBackIn_ = 0;
    if (prompt) {
        prompt->SetText("Press a key or button for " +
                        std::string(app::ControlBindings::ActionTitle(action)) +
                        " (Escape or B: keep it)");
    }
    Refresh();
}

void ControlsMenu::ResetToDefaults() {
    presentation::PlayUIClick();
    bindings().ResetToDefaults();
    bindings().Save();
    listening_.reset();
    Finish("Controls are back to their defaults.");
}

void ControlsMenu::Finish(const std::string& message) {
    listening_.reset();
    // The back key that may have ended the wait counts only this frame; back works again
    // from the next one.
    restoreBackIn_ = 1;
    if (prompt) prompt->SetText(message);
    Refresh();
}

void ControlsMenu::Update() {
    // Runs before the listening test, since the countdown matters once the wait is over.
    if (restoreBackIn_ > 0 && --restoreBackIn_ == 0) AnswerBack(true);
    if (!listening_) return;
    const engine::input::Input* in = engine::input::Input::Of(runtime());
    if (!in || runtime().time().frameCount() == listenedAt_) return;
    if (in->backPressed()) {
        Finish("Nothing changed.");
        return;
    }
    for (std::size_t i = 1; i < engine::input::KEY_COUNT; ++i) {
        Key key = static_cast<Key>(i);
        // A reserved key is passed over and the wait goes on. If several keys go down in one
        // frame, the lowest-numbered usable one wins.
        if (!in->GetKeyDown(key) || app::ControlBindings::IsReserved(key)) continue;
        // Copied out because Finish empties listening_.
        app::ControlAction action = *listening_;
        bindings().Bind(action, key);
        bindings().Save();
        Finish(std::string(app::ControlBindings::ActionTitle(action)) + " is now " +
               BindingText(bindings().Get(action)) + ".");
        return;
    }
}

void ControlsMenu::Refresh() {
    for (std::size_t i = 0; i < app::CONTROL_ACTION_COUNT; ++i) {
        if (!bindingTexts[i]) continue;
        auto action = static_cast<app::ControlAction>(i);
        // An empty listening_ equals no action, so without a wait the rows show their bindings.
        bindingTexts[i]->SetText(listening_ == action ? "..." : BindingText(bindings().Get(action)));
    }
}

void ControlsMenu::OnDestroy() {
    // Leaving the screen during a wait, or before the countdown ends, would otherwise keep the
    // back key off in the next scene.
    if (listening_ || restoreBackIn_ > 0) AnswerBack(true);
}

}  // namespace menus
