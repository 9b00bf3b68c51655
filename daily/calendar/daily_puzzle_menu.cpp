/*
 * Takes the daily menu from an optional refresh to a finished calendar. Start may ask the service
 * client for new puzzles; Update waits while that request runs, builds the calendar once
 * afterwards, and from then on follows the client's cool-down to show either the result or the
 * refresh button. CreateCalendar turns the catalogue into a CalendarLayout and makes a month block
 * from each of its entries. A refresh loads the scene again instead of changing the months in
 * place.
 */
#include "daily/calendar/daily_puzzle_menu.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "daily/calendar/calendar_layout.h"
#include "daily/calendar/calendar_month.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/service/daily_puzzle_interface.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "presentation/sound_calls.h"

namespace daily {

using app::GlobalState;

namespace {

void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DailyPuzzleMenu::OpenDailyPuzzleMenuWithRefresh() {
    presentation::PlayUIClick();
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    g->SetDailyPuzzleIndex(DailyPuzzlePersistentStateSaverV1::NULL_DAILY_PUZZLE);
    // Start reads this flag when the menu scene comes up, so it has to be set before the scene is
    // loaded.
    g->SetRefreshDailyPuzzlesOnMenuLoad();
    GlobalState::LoadScene(app::scenes::DAILY_PUZZLE_MENU);
}

void DailyPuzzleMenu::OpenYouTube() {
    presentation::PlayUIClick();
    if (GlobalState::instance) GlobalState::instance->OpenYouTubeDailyPuzzlePlaylist();
}

std::string DailyPuzzleMenu::GetDailyPuzzleScene(const DailyPuzzlePersistentStateSaverV1& catalogue,
                                                 std::uint16_t puzzleIndex) {
    // Both checks also cover the index range, so an index past the catalogue ends in the empty
    // name.
    if (catalogue.HopV1_IsValid(puzzleIndex)) return app::scenes::PEG_JUMP_DAILY_PUZZLE;
    if (catalogue.StacksV1_IsValid(puzzleIndex)) return app::scenes::STACKER_DAILY_PUZZLE;
    return {};
}

DailyPuzzleInterface* DailyPuzzleMenu::Client() const {
    return runtime().Service<DailyPuzzleInterface>();
}

void DailyPuzzleMenu::Start() {
    created_ = false;
    phase_ = PHASE_REFRESHING;
    presentation::PlayMenuMusic();
    GlobalState* g = GlobalState::instance;
    if (g && g->ShouldRefreshDailyPuzzlesOnMenuLoad()) {
        // The client may decline (cool-down, the hour's requests): the frame below then
        // finds nothing in progress and builds at once.
        if (DailyPuzzleInterface* client = Client()) client->RefreshPuzzles();
        Show(loadingIcon, true);
    }
}

void DailyPuzzleMenu::Update() {
    DailyPuzzleInterface* client = Client();
    // Leaving here keeps created_ and phase_ untouched, so the calendar is built from the
    // catalogue as it stands after the request has ended.
    if (client && client->IsRefreshInProgress()) return;
    if (!created_) {
        // Set before the build, so an empty catalogue or an unconfigured container isn't tried
        // again every frame.
        created_ = true;
        Show(loadingIcon, false);
        GlobalState* g = GlobalState::instance;
        if (g) {
            const DailyPuzzlePersistentStateSaverV1& catalogue = g->GetDailyPuzzlePersistentState();
            if (catalogue.GetDailyPuzzleCount() > 0) {
                // An empty catalogue shows the coming-soon text only if it has a revision; with
                // revision 0 neither calendar nor text appears.
                CreateCalendar();
            } else if (catalogue.GetCurrentRevision() != 0) {
                Show(comingSoonText, true);
            }
        }
    }
    if (client && client->InCooldown()) {
        // The phase test lets the message and icons be set once on entering the cool-down, not on
        // every frame of it.
        if (phase_ != PHASE_IN_COOLDOWN) {
            phase_ = PHASE_IN_COOLDOWN;
            if (resultText) {
                resultText->SetText(client->GetResultMessage());
                resultText->object().SetActive(true);
            }
            const bool failed = client->GetResultCode() != DailyPuzzleInterface::RESULT_SUCCESS;
            Show(errorIcon, failed);
            Show(successIcon, !failed);
        }
    } else if (phase_ != PHASE_ALLOW_REFRESH) {
        phase_ = PHASE_ALLOW_REFRESH;
        if (resultText) resultText->object().SetActive(false);
        Show(successIcon, false);
        Show(errorIcon, false);
        // The request limit is read once, on entering this phase. With no client at all the button
        // is shown.
        Show(refreshButton, !(client && client->ExceededMaxRequests()));
    }
}

float DailyPuzzleMenu::ViewportHeight() const {
    // Prefers the scroll view's own height, then the canvas height, and gives 0 when neither is
    // configured.
    if (scrollRectTransform) return scrollRectTransform->rect().height;
    return canvasRectTransform ? canvasRectTransform->rect().height : 0.0f;
}

void DailyPuzzleMenu::CreateCalendar() {
    GlobalState* g = GlobalState::instance;
    if (!g || !calendarContainer || !calendarMonthPrefab) return;
    const DailyPuzzlePersistentStateSaverV1& catalogue = g->GetDailyPuzzlePersistentState();
    CalendarLayout::Input input;
    input.count = catalogue.GetDailyPuzzleCount();
    input.startYear = catalogue.GetStartYear();
    input.startMonth = catalogue.GetStartMonth();
    input.startDay = catalogue.GetStartDay();
    input.startDayOfWeek = catalogue.GetStartDayOfWeek();
    input.selected = g->GetDailyPuzzleIndex();
    input.viewport = ViewportHeight();
    const CalendarLayout layout = CalendarLayout::Build(input);

    for (const CalendarLayout::Month& block : layout.months) {
        CalendarMonth* month = calendarMonthPrefab(world(), &calendarContainer->object());
        if (!month) continue;
        month->SetCalendarContainer(calendarContainer);
        month->SetScrollPositionAtTop(block.scrollPositionAtTop);
        if (month->title) month->title->SetText(block.title);
        if (month->divider) month->divider->SetActive(block.showDivider);
        if (month->daysGridTransform) {
            month->daysGridTransform->SetSizeWithCurrentAnchors(
                engine::ui::RectTransform::Axis::Vertical, block.gridHeight);
        }
        if (month->monthTransform) {
            month->monthTransform->SetSizeWithCurrentAnchors(
                engine::ui::RectTransform::Axis::Vertical, block.height);
            // Content offsets grow downwards while anchored y grows upwards, hence the minus sign:
            // a month at offset 1125 sits at y = -1125 and reaches the top when the container's y
            // is 1125. CalendarMonth::LateUpdate relies on the same relation.
            month->monthTransform->SetAnchoredPosition(
                {month->monthTransform->anchoredPosition().x, -block.scrollPositionAtTop});
        }
        month->SetDailyPuzzles(block.dailyPuzzles);
        months_.push_back(month);
    }
    // Comes before the scroll offset, so that the offset is applied to content already at its
    // final height.
    calendarContainer->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical,
                                                 layout.containerHeight);
    const engine::Vec2 offset{calendarContainer->anchoredPosition().x, layout.scrollPosition};
    // The scroll view, when there is one, is told the offset itself; otherwise the container is
    // moved directly. Either way its x stays as it was.
    if (scrollView) {
        scrollView->SetContentOffset(offset);
    } else {
        calendarContainer->SetAnchoredPosition(offset);
    }
}

}  // namespace daily
