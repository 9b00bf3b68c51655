/*
 * Turns slider movement and touches into aiming and striking. Value changes arrive through
 * listeners: the angle goes straight to the controller, while the strength only clicks until
 * Release reads it and strikes. Pointer events also move the tutorial on. The keyboard takes the
 * same path, as the controller sets the slider values and calls Release itself.
 */
#include "minigames/marble_strike/marble_strike_sliders.h"

#include <cmath>
#include <string>

#include "app/global_state.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "level/parts/level_sounds.h"
#include "minigames/marble_strike/mini_game_002_controller.h"
#include "minigames/marble_strike/minigame_002_tutorial.h"

namespace minigames::marble_strike {

void MarbleStrikeDirectionSlider::ValueChanged(float value) {
    if (levelController) levelController->StrikeAngleChanged(value);
    // Rounds to the nearest degree, halves away from zero: 12.5 shows 13 and -12.5 shows -13.
    if (text) text->SetText(std::to_string(static_cast<int>(std::lround(value))));
    if (soundEffectCoolDown_ == 0) {
        level::PlaySoundEffect("sliderClick", 0.75f, 1.0f, 0.0f);
        soundEffectCoolDown_ = 2;
    }
}

void MarbleStrikeDirectionSlider::FixedUpdate() {
    if (soundEffectCoolDown_ > 0) --soundEffectCoolDown_;
}

void MarbleStrikeDirectionSlider::OnPointerDown(engine::ui::PointerEventData&) {
    if (levelController && levelController->GetTutorial()) levelController->GetTutorial()->OnHorizontalPointerDown();
}

void MarbleStrikeDirectionSlider::OnPointerUp(engine::ui::PointerEventData&) {
    if (levelController && levelController->GetTutorial()) levelController->GetTutorial()->OnHorizontalPointerUp();
}

void MarbleStrikeForceSlider::ValueChanged(float value) {
    // This change is the reset made by Release, so it makes no sound. value_ must still follow, or
    // the next pull would be compared with the old strength.
    if (ignoreLastChange_) {
        ignoreLastChange_ = false;
        value_ = value;
        return;
    }
    app::GlobalState* g = app::GlobalState::instance;
    bool paused = g && g->IsGameCurrentlyPaused();
    bool crossed = false;
    // A mark is crossed when the old and new values lie on different sides of it. Going from 0.2
    // to 0.6 passes two marks but gives one click.
    for (float mark : {0.25f, 0.5f, 0.75f}) crossed |= (value_ < mark) != (value < mark);
    if (!paused && (crossed || (value >= 1.0f && value_ < 1.0f)))
        level::PlaySoundEffect("sliderClick", 0.95f, 1.0f, 0.2f);
    value_ = value;
}

void MarbleStrikeForceSlider::Release() {
    if (!slider) return;
    float v = slider->value();
    if (v >= MIN_STRIKE && levelController) levelController->Strike(v, maxForce);
    // A slider already at 0 needs no reset, and a flag set without a change to clear it would mute
    // the next real movement.
    if (v != 0.0f) {
        ignoreLastChange_ = true;
        slider->SetValue(0.0f);
    }
}

void MarbleStrikeForceSlider::OnPointerDown(engine::ui::PointerEventData&) {
    if (!levelController) return;
    levelController->HideThemePreviewButton();
    if (levelController->GetTutorial()) levelController->GetTutorial()->OnVerticalPointerDown();
}

void MarbleStrikeForceSlider::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}

}  // namespace minigames::marble_strike
