/*
 * Drives the controls around a run by polling the LevelState every frame instead of being notified
 * by it. Go, Stop and Activate pass through SetControlEnabled, which acts only when the wanted
 * state differs from the button's own flag, so repeated calls cost little. FastForward changes the
 * time scale and therefore puts it back on release, at the run's end and on destruction. The state
 * is looked up anew on each use, and a missing one is tolerated.
 */
#include "level/screen/run_controls.h"

#include <cmath>
#include <cstdio>

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"

namespace level {

using app::GlobalState;

namespace {

constexpr float DISABLED_ALPHA = 0.2f;

// Placing is allowed: nothing runs, the level is not complete, the solution is not replayed.
bool CanStartRun(const LevelState& state) {
    return !state.IsCurrentlyRunning() && !state.IsLevelComplete() && !state.IsWatchingAgain();
}

void SetCaptionAlpha(engine::ui::Label* label, float alpha) {
    if (label) label->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace

void SetControlEnabled(engine::ui::Button* button, bool enabled, engine::ui::Label* caption,
                       engine::ui::Label* secondCaption) {
    // The button's own flag is the only memory of the last state, so captions that disagree with
    // it at the start keep their look until the first real switch.
    if (!button || button->interactable() == enabled) return;
    button->SetInteractable(enabled);
    float alpha = enabled ? 1.0f : DISABLED_ALPHA;
    SetCaptionAlpha(caption, alpha);
    SetCaptionAlpha(secondCaption, alpha);
}

// ---- Go -------------------------------------------------------------------------------------

void GoButton::Start() {
    button_ = GetComponent<engine::ui::Button>();
    if (!button_) return;
    button_->onClick.AddListener([this] { Click(); });
    button_->onPointerDown.AddListener(
        [this](const engine::ui::PointerEventData&) { OnPointerDown(); });
    UpdateInteractable();
}

void GoButton::Click() {
    // Start() binds both the click and the pointer-down; runOnMouseDown lets just one of them
    // reach Go(), so a press starts one run.
    if (runOnMouseDown) return;
    PlayUIClick();
    Go();
}

void GoButton::OnPointerDown() {
    if (runOnMouseDown && button_ && button_->interactable()) Go();
}

void GoButton::Go() {
    LevelState* state = LevelState::Of(runtime());
    if (!state) return;
    Selector* selector = state->GetLevelScreen().selector;
    if (selector && selector->IsDragging()) return;
    state->Run();
    UpdateInteractable();
}

void GoButton::UpdateInteractable() {
    LevelState* state = LevelState::Of(runtime());
    if (state) SetControlEnabled(button_, CanStartRun(*state), runText);
}

// ---- Stop -----------------------------------------------------------------------------------

std::string StopButton::FormatCountdown(float seconds) {
    // 75.9 is floored to 75, then 75 / 60 = 1 and 75 % 60 = 15 give "1:15". Negative time is
    // clamped to "0:00", and minutes do not roll over into hours: 3600 s reads "60:00".
    int s = std::max(0, static_cast<int>(std::floor(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

void StopButton::Start() {
    button_ = GetComponent<engine::ui::Button>();
}

void StopButton::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (!state || !button_) return;
    bool running =
        state->IsCurrentlyRunning() && !state->IsLevelComplete() && !state->IsWatchingAgain();
    if (!running) {
        // Has to come before SetControlEnabled, which clears the flag tested here; this way the
        // text is reset once, when the button goes from enabled to disabled.
        if (button_->interactable() && countdownText) countdownText->SetText("0:00");
        SetControlEnabled(button_, false, stopText, countdownText);
        return;
    }
    SetControlEnabled(button_, true, stopText, countdownText);
    if (countdownText) countdownText->SetText(FormatCountdown(state->GetRunTimeRemaining()));
}

// ---- Activate -------------------------------------------------------------------------------

void ActivateButton::Start() {
    clicked_ = false;
    if (button) button->SetInteractable(true);  // so the first switch below takes effect
    SetUninteractable();
}

void ActivateButton::SetInteractable() {
    SetControlEnabled(button, true, buttonText);
}
void ActivateButton::SetUninteractable() {
    SetControlEnabled(button, false, buttonText);
}

void ActivateButton::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (!state) return;
    if (state->IsLevelComplete()) {
        SetUninteractable();
    } else if (state->IsCurrentlyRunning() && !clicked_) {
        // A run that merely stops has no branch here, so a button enabled once stays enabled until
        // it is pressed or the level completes.
        SetInteractable();
    }
}

void ActivateButton::ActivateButtonClicked() {
    // Keeps Update() from enabling the button again in the next frame while the run goes on; only
    // Start() clears it.
    clicked_ = true;
    PlayUIClick();
    if (LevelState* state = LevelState::Of(runtime())) state->ActivateButtonClicked();
    if (pulse) pulse->SetBool("play", false);
    SetUninteractable();
}

// ---- Fast forward ---------------------------------------------------------------------------

void FastForward::OnPointerDown(engine::ui::PointerEventData&) {
    if (GlobalState* g = GlobalState::instance) {
        g->SetTimeScaleFast();
    } else {
        runtime().time().SetTimeScale(GlobalState::FAST_TIME_SCALE);
    }
}

void FastForward::OnPointerUp(engine::ui::PointerEventData&) {
    SetNormal();
    // Only the release asks for the running music; Update() and OnDestroy() restore the speed
    // alone.
    PlayMusic(audio::MusicManager::SONG_RUNNING);
}

void FastForward::SetNormal() {
    if (GlobalState* g = GlobalState::instance) {
        g->SetTimeScaleNormal();
    } else {
        runtime().time().SetTimeScale(1.0f);
    }
}

void FastForward::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (state && state->IsCurrentlyRunning() && !state->IsLevelComplete()) return;
    // The run may end while the control is still held, so the speed is restored here before hiding
    // and does not wait for a pointer-up.
    SetNormal();
    object().SetActive(false);
}

void FastForward::OnDestroy() {
    SetNormal();
}

// ---- Ready, set, go -------------------------------------------------------------------------

void ReadySetGo::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (!state || !state->IsTutorialInProgress()) Play();
}

void ReadySetGo::Play() {
    // Update() calls this every frame once no tutorial is in progress, so only the first call may
    // pass. playing_ is set even without a controller.
    if (playing_) return;
    if (controller) controller->SetBool("go", true);
    playing_ = true;
}

}  // namespace level
