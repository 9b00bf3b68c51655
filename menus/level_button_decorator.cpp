/*
 * Translates one level's saved progress into which pictures on its tile are enabled. With a
 * GlobalState present, a call sets all the pictures on or off afresh, so it can be repeated;
 * without one it leaves them as they are.
 */
#include "menus/level_button_decorator.h"

#include "app/global_state.h"
#include "engine/ui/image.h"

namespace menus {

namespace {

void Show(engine::ui::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

void LevelButtonDecorator::Decorate() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return;
    const save::PersistentStateSaverV1& store = g->GetPersistentState();
    const int level = persistentStateLevelNum;
    const bool complete = store.IsLevelComplete(level);
    engine::ui::Image* empty[3] = {emptyStar1, emptyStar2, emptyStar3};
    engine::ui::Image* filled[3] = {filledStar1, filledStar2, filledStar3};
    // The store counts stars from 1, the arrays from 0.
    for (std::uint8_t k = 1; k <= 3; ++k) {
        Show(empty[k - 1], complete);
        Show(filled[k - 1], complete && store.IsStarCollected(level, k));
    }
    Show(doneMark, complete);
    Show(uiLock, false);
}

}  // namespace menus
