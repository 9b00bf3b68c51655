/*
 * Shows a tutorial until its saved bit is set. Start() either hides everything or sets showing_
 * and holds the level back; CloseTutorial() releases the level and saves the bit. Because closing
 * requires showing_ and clears it, a second close does nothing. HideWindows() is virtual so that a
 * tutorial with a further window hides it on both paths.
 */
#include "level/tutorials/level_tutorial.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "level/rules/level_state.h"
#include "level/tutorials/piece_demo.h"
#include "presentation/sound_calls.h"
#include "save/persistent_state_saver_v1.h"

namespace level {

namespace {
constexpr int FLAGS = save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX;
}

LevelState* LevelTutorial::State() const {
    return LevelState::Of(runtime());
}

bool LevelTutorial::WasDone() const {
    app::GlobalState* g = app::GlobalState::instance;
    return g && g->GetPersistentState().GetFlag(FLAGS, flagBitNum);
}

void LevelTutorial::SetBit() const {
    if (app::GlobalState* g = app::GlobalState::instance)
        g->GetPersistentState().SetFlag(FLAGS, flagBitNum, true);
}

void LevelTutorial::DestroyDemo() {
    if (PieceDemo* demo = pieceDemo.get()) demo->object().Destroy();
    pieceDemo = {};
}

void LevelTutorial::HideWindows() {
    if (Modal1) Modal1->SetActive(false);
    if (UIBlocker) UIBlocker->SetActive(false);
}

void LevelTutorial::Start() {
    if (WasDone()) {
        DestroyDemo();
        HideWindows();
        object().SetActive(false);
        return;
    }
    showing_ = true;
    if (LevelState* state = State()) {
        state->SetPulsingAllowed(false);
        state->SetTutorialInProgress(true);
    }
}

void LevelTutorial::CloseTutorial() {
    if (!showing_) return;
    presentation::PlayUIClick();
    showing_ = false;
    HideWindows();
    DestroyDemo();
    if (LevelState* state = State()) {
        state->SetPulsingAllowed(true);
        state->SetTutorialInProgress(false);
    }
    // Only closing saves the bit, so a tutorial left open shows again the next time its scene
    // starts.
    SetBit();
}

void TutorialOneCup011::ShowModal2() {
    if (!showing_) return;
    presentation::PlayUIClick();
    // The second window comes with a blocker of its own.
    if (UIBlocker) UIBlocker->SetActive(false);
    if (Modal2) Modal2->SetActive(true);
}

void TutorialOneCup011::HideWindows() {
    // The base hides Modal1 and the blocker; without this call they would stay up.
    LevelTutorial::HideWindows();
    if (Modal2) Modal2->SetActive(false);
}

}  // namespace level
