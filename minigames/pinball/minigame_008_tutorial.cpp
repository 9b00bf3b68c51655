/*
 * Walks the tutorial phase from 0 to 1 to 2, with one hint object shown in each of the first two
 * phases. Start must run first, as it reads the saved flag that switches both event handlers off.
 */
#include "minigames/pinball/minigame_008_tutorial.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "minigames/pinball/mini_game_008_controller.h"

namespace minigames::pinball {

namespace {
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void Minigame008Tutorial::Start() {
    if (levelController) levelController->SetMinigame008Tutorial(this);
    tutorialPhase_ = 0;
    app::GlobalState* g = app::GlobalState::instance;
    // Without a global state the flag reads as not completed, so the hints show.
    tutorialAlreadyCompleted_ = g && g->GetPersistentState().GetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT);
    Show(shooterHelper, !tutorialAlreadyCompleted_);
    Show(paddlesHelper, false);
}

void Minigame008Tutorial::PinballExitedStartArea() {
    if (tutorialAlreadyCompleted_ || tutorialPhase_ != 0) return;
    tutorialPhase_ = 1;
    Show(shooterHelper, false);
    Show(paddlesHelper, true);
}

void Minigame008Tutorial::PaddlePushed() {
    // A push while the marble is still in the lane is ignored, so phase 1 can't be skipped.
    if (tutorialAlreadyCompleted_ || tutorialPhase_ != 1) return;
    tutorialPhase_ = 2;
    Show(paddlesHelper, false);
    tutorialAlreadyCompleted_ = true;
    if (app::GlobalState* g = app::GlobalState::instance)
        g->GetPersistentState().SetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT, true);
}

}  // namespace minigames::pinball
