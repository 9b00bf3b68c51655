/*
 * Leads the player through two hints, driven by the sliders' pointer events. After Start the phase
 * moves only forward, from 0 to 3, and an event that arrives in another phase is ignored, so the
 * hands appear in order. Start also registers the tutorial with the controller, through which the
 * sliders find it.
 */
#include "minigames/marble_strike/minigame_002_tutorial.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "minigames/marble_strike/mini_game_002_controller.h"

namespace minigames::marble_strike {

namespace {
void Show(engine::Object* o, bool shown) {
    // Accepts null, since the hands are missing when the scene has no canvas.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void Minigame002Tutorial::Start() {
    if (levelController) levelController->SetTutorial(this);
    tutorialPhase_ = 0;
    app::GlobalState* g = app::GlobalState::instance;
    // Without a global state the hints count as not yet done and are shown.
    tutorialAlreadyCompleted_ = g && g->GetPersistentState().GetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT);
    Show(horizontalPointer, !tutorialAlreadyCompleted_);
    Show(verticalPointer, false);
}

void Minigame002Tutorial::OnHorizontalPointerDown() {
    if (tutorialAlreadyCompleted_ || tutorialPhase_ != 0) return;
    tutorialPhase_ = 1;
    Show(horizontalPointer, false);
}

void Minigame002Tutorial::OnHorizontalPointerUp() {
    if (tutorialAlreadyCompleted_ || tutorialPhase_ != 1) return;
    tutorialPhase_ = 2;
    Show(verticalPointer, true);
}

void Minigame002Tutorial::OnVerticalPointerDown() {
    if (tutorialAlreadyCompleted_ || tutorialPhase_ != 2) return;
    tutorialPhase_ = 3;
    Show(verticalPointer, false);
    // Set here as well as in the store, so the hints stay off even when there is no global state
    // to remember them.
    tutorialAlreadyCompleted_ = true;
    if (app::GlobalState* g = app::GlobalState::instance) g->GetPersistentState().SetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT, true);
}

}  // namespace minigames::marble_strike
