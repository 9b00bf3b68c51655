/*
 * Fills one calendar cell and handles a tap on it. A cell is either blanked or given a puzzle
 * index and a day number, and the index kept then picks the scene when the cell is tapped.
 * Catalogue and saved progress both come through the global state; without it a day is not
 * playable and a tap does nothing.
 */
#include "daily/calendar/calendar_day.h"

#include <string>

#include "app/global_state.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/sound_calls.h"

namespace daily {

using app::GlobalState;

void CalendarDay::SetEmpty() {
    dailyPuzzleIndex_ = 0xFFFF;
    if (image) image->object().SetActive(false);
    if (button) button->SetInteractable(false);
    if (text) text->object().SetActive(false);
    if (iconComplete) iconComplete->SetActive(false);
    if (iconIncomplete) iconIncomplete->SetActive(false);
    if (iconToday) iconToday->SetActive(false);
}

void CalendarDay::SetData(std::uint16_t dailyPuzzleIndex, int dayOfMonth) {
    dailyPuzzleIndex_ = dailyPuzzleIndex;
    GlobalState* g = GlobalState::instance;
    const bool playable = g && g->GetDailyPuzzlePersistentState().IsValid(dailyPuzzleIndex);
    if (button) button->SetInteractable(playable);
    if (text) {
        text->SetText(std::to_string(dayOfMonth));
        if (!playable) text->SetColor(engine::render::Color(1.0f, 1.0f, 1.0f, DIMMED_ALPHA));
    }
    bool completed = false, attempted = false;
    // A playable day implies that g is set, so no second null check is needed.
    if (playable) {
        const save::PersistentStateSaverV1& store = g->GetPersistentState();
        completed = store.HasDailyPuzzleBeenCompleted(dailyPuzzleIndex);
        attempted = !completed && store.HasDailyPuzzleBeenAttempted(dailyPuzzleIndex);
    }
    if (iconComplete) iconComplete->SetActive(completed);
    if (iconIncomplete) iconIncomplete->SetActive(attempted);
    // The sum is an int, so index 0xFFFF gives 65536 and does not wrap to match a count of 0.
    const bool newest =
        g && dailyPuzzleIndex + 1 == g->GetDailyPuzzlePersistentState().GetDailyPuzzleCount();
    if (iconToday) iconToday->SetActive(playable && newest && !completed);
}

void CalendarDay::DayButtonClicked() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    const std::string scene =
        DailyPuzzleMenu::GetDailyPuzzleScene(g->GetDailyPuzzlePersistentState(), dailyPuzzleIndex_);
    // Without a scene the tap leaves the chosen index as it was and makes no sound.
    if (scene.empty()) return;
    presentation::PlayUIClick();
    g->SetDailyPuzzleIndex(dailyPuzzleIndex_);
    GlobalState::LoadScene(scene);
}

}  // namespace daily
