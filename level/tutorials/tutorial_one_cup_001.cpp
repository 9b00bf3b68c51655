/*
 * Drives the hints of level 1 from what the player is doing. Start decides whether the tutorial
 * runs at all; while it does, Update waits for the introduction to close, then each frame passes
 * the level's state through Observe, Follow and Apply. Observe only reads, Follow only decides,
 * and Apply alone touches the screen, the selection and the saved flag.
 */
#include "level/tutorials/tutorial_one_cup_001.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "level/parts/two_sided_switch.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"
#include "level/tutorials/piece_demo.h"
#include "presentation/sound_calls.h"
#include "save/persistent_state_saver_v1.h"

namespace level {

namespace {

// Accepts null, and skips SetActive when nothing would change, since Apply calls this every frame.
void Show(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

TutorialOneCup001::Hints TutorialOneCup001::Follow(const Situation& s, bool solvingSideLeft) {
    Hints h;
    if (s.runningOrDone) return h;  // all hidden
    // Tested before dragging, so a count of 1 keeps the drag hint up even during a drag.
    if (s.inventoryCount == 1) {
        h.modal2 = true;
        return h;
    }
    if (s.dragging) return h;
    if (!s.hasSwitch) {
        // Nothing is being dragged and no switch was found, so the hints of the previous frame
        // stay instead of flickering off.
        h.changed = false;
        return h;
    }
    // With `solvingSideLeft` false and the switch pointing left, the sides differ and the flip
    // hint shows; once it points right, the run hint replaces it.
    if (s.switchPointsLeft != solvingSideLeft) {
        h.selectSwitch = true;
        h.modal3 = true;
    } else {
        h.modal4 = true;
        h.complete = true;
    }
    return h;
}

void TutorialOneCup001::Start() {
    tutorialCompleted = false;
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->GetPersistentState().IsLevelComplete(1)) {
        // `active_` stays false on this path, so Update never brings a hint back.
        if (PieceDemo* demo = pieceDemo.get()) demo->object().Destroy();
        for (engine::Object* o : {UIBlocker, Modal1a, Modal2, Modal3, Modal4}) Show(o, false);
        return;
    }
    active_ = true;
    for (engine::Object* o : {Modal2, Modal3, Modal4}) Show(o, false);
    if (LevelState* state = LevelState::Of(runtime())) {
        // Held until CloseModal1a reverses both settings.
        state->SetPulsingAllowed(false);
        state->SetTutorialInProgress(true);
    }
}

void TutorialOneCup001::CloseModal1a() {
    presentation::PlayUIClick();
    Show(Modal1a, false);
    Show(UIBlocker, false);
    // The track is made of world objects, so hiding the window would leave it on screen.
    if (PieceDemo* demo = pieceDemo.get()) demo->object().Destroy();
    pieceDemo = {};
    if (LevelState* state = LevelState::Of(runtime())) {
        state->SetPulsingAllowed(true);
        state->SetTutorialInProgress(false);
    }
}

TutorialOneCup001::Situation TutorialOneCup001::Observe(TwoSidedSwitch*& firstSwitch) const {
    Situation s;
    firstSwitch = nullptr;
    LevelState* state = LevelState::Of(runtime());
    // The default situation has no switch and a count of 0, which Follow answers by leaving the
    // hints alone.
    if (!state) return s;
    s.runningOrDone = state->IsRunning() || state->IsLevelComplete() || state->IsWatchingAgain();
    s.inventoryCount = state->GetInventory().CurrentTotalInventoryCount();
    Selector* selector = state->GetLevelScreen().selector;
    s.dragging = selector && selector->IsDragging();
    for (const auto& ref : state->haltedObjects) {
        // The cast yields null for an empty reference as well as for other parts, so both are
        // passed over.
        if (auto* piece = dynamic_cast<TwoSidedSwitch*>(ref.get())) {
            // A one-sided switch is a two-sided one underneath; the hints are about the
            // plain switch the level hands out.
            if (piece->GetInventoryName() != "Switch.TwoSided") continue;
            firstSwitch = piece;
            break;
        }
    }
    s.hasSwitch = firstSwitch != nullptr;
    s.switchPointsLeft = firstSwitch && firstSwitch->IsPointedLeft();
    return s;
}

void TutorialOneCup001::Apply(const Hints& h, TwoSidedSwitch* firstSwitch) {
    if (!h.changed) return;
    if (h.selectSwitch && firstSwitch) {
        LevelState* state = LevelState::Of(runtime());
        Selector* selector = state ? state->GetLevelScreen().selector : nullptr;
        // A selection the player has already made is left alone.
        if (selector && !selector->ObjectIsSelected()) selector->SelectObject(firstSwitch);
    }
    Show(Modal2, h.modal2);
    Show(Modal3, h.modal3);
    Show(Modal4, h.modal4);
    // `complete` is true on every frame the switch points the right way; this latch writes the
    // flag once, and turning the switch back does not clear it.
    if (h.complete && !tutorialCompleted) {
        tutorialCompleted = true;
        if (app::GlobalState* g = app::GlobalState::instance)
            g->GetPersistentState().SetFlag(save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX,
                                            FLAG_BIT, true);
    }
}

void TutorialOneCup001::Update() {
    if (!active_ || (Modal1a && Modal1a->activeSelf())) return;
    TwoSidedSwitch* firstSwitch = nullptr;
    Situation s = Observe(firstSwitch);
    Apply(Follow(s, solvingSideLeft), firstSwitch);
}

}  // namespace level
