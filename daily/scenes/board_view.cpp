/*
 * Runs the frame loop that the board views share: the virtual hooks supply the rules, and this
 * code fixes the order in which they are called. Update reads the input once, passes it to the
 * touches, then to the keys, then moves the rules' time on, and last shows what the rules
 * reported. Nothing in Update runs unless MakeRules succeeded in Start, so the hooks it calls can
 * count on having rules. The other methods are helpers for the views.
 */
#include "daily/scenes/board_view.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "daily/scenes/daily_banner.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"
#include "level/rules/level_state.h"
#include "save/persistent_state_saver_v1.h"

namespace daily {

level::LevelState* BoardView::State() const {
    return level::LevelState::Of(runtime());
}

void BoardView::Start() {
    playable_ = MakeRules();
    if (!playable_) {
        // The catalogue holds no board of this kind at the index (replaced since the menu).
        app::GlobalState::LoadScene(app::scenes::DAILY_PUZZLE_MENU);
        return;
    }
    // Shows what the rules reported while being made, so the board is right before the first
    // Update.
    ApplyEvents();
}

void BoardView::Update() {
    if (!playable_) return;
    app::GlobalState* g = app::GlobalState::instance;
    const bool paused = g && g->IsGameCurrentlyPaused();
    level::LevelState* state = State();
    const BoardInput input = BoardInput::Read(runtime(), state ? state->GetMainCamera() : nullptr);
    HandleTouches(input, paused);
    const float seconds = runtime().time().deltaTime();
    if (!paused) {
        HandleKeys(input);
        AdvanceRules(seconds);
    }
    ApplyEvents();
    AfterEvents(seconds);
}

void BoardView::ShowCursorAt(engine::Vec2 world) {
    if (!cursorPicture) return;
    cursorPicture->transform().SetPosition({world.x, world.y, 0.0f});
    cursorPicture->SetActive(true);
}

void BoardView::ShowChancesAdded(const std::string& text) {
    if (!chancesAdded) return;
    chancesAdded->object().SetActive(false);
    chancesAdded->SetText(text);
    chancesAdded->object().SetActive(true);
}

bool BoardView::IsDrag(engine::Vec2 moved) {
    constexpr float TAP_SLOP = 0.03f;
    // Compares squares, which needs no square root: a move of (0.02, 0.02) gives 0.0008 against
    // 0.0009 and is a tap, (0.03, 0.01) gives 0.0010 and is a drag.
    return moved.x * moved.x + moved.y * moved.y > TAP_SLOP * TAP_SLOP;
}

void BoardView::EndTutorial(bool daily, int dailyBit, int minigameBit) {
    if (app::GlobalState* g = app::GlobalState::instance) {
        g->GetPersistentState().SetFlag(save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX,
                                        static_cast<std::uint8_t>(daily ? dailyBit : minigameBit),
                                        true);
    }
    if (banner && daily) banner->EndInstruction();
}

void BoardView::ReportEnd(bool minigameOver, bool solved) {
    level::LevelState* state = State();
    if (!state) return;
    if (minigameOver) {
        // `solved` has no effect here; it counts for a daily puzzle.
        state->SetMinigameComplete();
    } else {
        state->SetDailyPuzzleComplete(solved);
    }
}

}  // namespace daily
