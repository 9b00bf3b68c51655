/*
 * Turns newly pressed keys into control actions and passes each to the on-screen control it stands
 * for, once that control is found usable. Go, Stop and Flip act once per press. Fast forward is a
 * held state: the press sets fastForwardHeld_, and Update then polls its bindings in each frame
 * until none is down and sends the release.
 */
#include "level/screen/level_keys.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "level/screen/selector.h"

namespace level {

using engine::input::Key;

// Looked up on each call, so bindings served later replace the defaults at once.
const app::ControlBindings& LevelKeys::bindings() const {
    const app::ControlBindings* served = app::ControlBindings::Of(runtime());
    return served ? *served : defaults_;
}

void LevelKeys::Update() {
    const engine::input::Input* in = engine::input::Input::Of(runtime());
    if (!in || !screen) return;
    const app::ControlBindings& b = bindings();
    for (std::size_t i = 1; i < engine::input::KEY_COUNT; ++i) {
        Key key = static_cast<Key>(i);
        if (!in->GetKeyDown(key)) continue;
        for (std::size_t a = 0; a < app::CONTROL_ACTION_COUNT; ++a) {
            auto action = static_cast<app::ControlAction>(a);
            // There is no break after a match: a key bound to two actions triggers both.
            if (b.Matches(action, key)) Press(action);
        }
    }
    if (fastForwardHeld_) {
        const auto& ff = b.Get(app::ControlAction::FastForward);
        // Either input keeps the hold, so letting go of one while the other is down does not end
        // it. Unknown stands for an unbound slot and is not polled.
        bool still = (ff.key != Key::Unknown && in->GetKey(ff.key)) ||
                     (ff.button != Key::Unknown && in->GetKey(ff.button));
        if (!still) SetFastForward(false);
    }
}

void LevelKeys::Press(app::ControlAction action) {
    switch (action) {
        case app::ControlAction::Go:
            if (screen->goButton && screen->goButton->button() &&
                screen->goButton->button()->IsInteractable())
                screen->goButton->Click();
            break;
        case app::ControlAction::Stop:
            if (screen->stopButton && screen->stopButton->button() &&
                screen->stopButton->button()->IsInteractable())
                screen->StopRunning();
            break;
        case app::ControlAction::FastForward:
            SetFastForward(true);
            break;
        case app::ControlAction::Flip:
            if (screen->selector && screen->selector->rotator &&
                screen->selector->rotator->activeInHierarchy())
                screen->selector->CycleStartPosition();
            break;
        case app::ControlAction::Count:
            break;
    }
}

void LevelKeys::SetFastForward(bool held) {
    engine::Object* button = screen->fastForwardButton;
    auto* ff = button ? button->GetComponent<FastForward>() : nullptr;
    // Only a press is refused here. A release goes on even when the button is hidden or gone, or
    // fastForwardHeld_ would stay set after the run.
    if (held && (!ff || !button->activeInHierarchy())) return;  // no run to hurry
    fastForwardHeld_ = held;
    if (!ff) return;
    // The key drives the same down and up handlers as a pointer on the button.
    engine::ui::PointerEventData data;
    data.pointerId = -1;
    if (held) ff->OnPointerDown(data);
    else ff->OnPointerUp(data);
}

}  // namespace level
