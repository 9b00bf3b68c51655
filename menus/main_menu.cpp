/*
 * Fills a menu screen from the saved state once when it starts, then serves its buttons. The start
 * works out the next level and keeps it in a field, which the up-next text and LoadNextLevel
 * share, so both mean the same level. Scene changes go through GlobalState; most operations first
 * play the click, which therefore sounds even when a missing object stops the rest.
 */
#include "menus/main_menu.h"

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/menu_blocker.h"
#include "presentation/medal_display.h"
#include "presentation/sound_calls.h"

namespace menus {

using app::GlobalState;

std::string MainMenu::CountText(std::int64_t value) {
    return "x " + GlobalState::FormatNumber(value);
}

int MainMenu::NextLevelAfter(int maxCompletedLevel) {
    // Stops at the last level: 0 gives 1, 88 gives 89, and both 89 and 90 give 90.
    return maxCompletedLevel >= 89 ? 90 : maxCompletedLevel + 1;
}

std::string MainMenu::UpNextText(int level) {
    // Numbers are relative to the group: level 30 is still One Cup 30, level 31 becomes Two Cups
    // 1.
    if (level <= 30) return ONE_CUP_PREFIX + GlobalState::FormatNumber(level);
    if (level <= 60) return TWO_CUPS_PREFIX + GlobalState::FormatNumber(level - 30);
    return JEWEL_COLLECT_PREFIX + GlobalState::FormatNumber(level - 60);
}

std::string MainMenu::SupportNotice(const std::string& supportEmail) {
    return std::string(SUPPORT_TEXT) + "\n\n" + supportEmail;
}

bool MainMenu::HasSupportAddress() {
    return GlobalState::instance && !GlobalState::instance->settings().supportEmail.empty();
}

void MainMenu::Start() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    save::PersistentStateSaverV1& store = g->GetPersistentState();
    // Returns before the totals, the last-menu flag and the waiting-for-input call, so none of
    // them happen behind the notice. The group menus do not make this check.
    if (isMainMenu && !store.CanWriteToState()) {
        if (corruptFileNotice) corruptFileNotice->SetActive(true);
        presentation::StopMusic();
        return;
    }
    presentation::PlayMenuMusic();
    RefreshCoins();
    if (numStars) numStars->SetText(CountText(store.GetNumStars()));
    if (numTokens) numTokens->SetText(CountText(store.GetNumMinigameTokens()));
    maxCompletedLevel = store.GetMaxCompletedLevel(false);
    nextLevel = NextLevelAfter(maxCompletedLevel);
    if (upNext) upNext->SetText(UpNextText(nextLevel));
    g->SetLastMenuWasMainMenu(isMainMenu);
    g->SetScreenWaitingForUserInput();
    // The medal fields are filled in by the main menu's layout only.
    if (!isMainMenu) return;
    if (oneCupMedal) oneCupMedal->ShowMedal(g->GetOneCupMedal());
    if (twoCupsMedal) twoCupsMedal->ShowMedal(g->GetTwoCupsMedal());
    if (jewelCollectMedal) jewelCollectMedal->ShowMedal(g->GetJewelCollectMedal());
    if (allMinigamesMedal) allMinigamesMedal->ShowMedal(g->GetAllMinigamesMedal());
}

void MainMenu::RefreshCoins() {
    if (numCoins && GlobalState::instance)
        numCoins->SetText(CountText(GlobalState::instance->GetRuns()));
}

void MainMenu::LoadNextLevel() {
    presentation::PlayUIClick();
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // A level without a scene name leaves the player on this screen.
    if (auto name = g->GetLevelNameFromLevelNum(nextLevel)) GlobalState::LoadScene(*name);
}

void MainMenu::LoadScene(const std::string& sceneName) {
    presentation::PlayUIClick();
    GlobalState::LoadScene(sceneName);
}

void MainMenu::LoadTwoCups() {
    // Goes through the member LoadScene, which plays the click; playing it here as well would
    // sound it twice.
    LoadScene(app::scenes::TWO_CUP_MENU);
}

void MainMenu::LoadJewelPickup() {
    LoadScene(app::scenes::JEWEL_COLLECT_MENU);
}

void MainMenu::SelectMinigames() {
    LoadScene(app::scenes::MINIGAME_MENU);
}

void MainMenu::OpenDailyPuzzleMenu() {
    // What the calendar's own opener does: no puzzle chosen, refresh once on arrival.
    presentation::PlayUIClick();
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // Both settings must be in place before the scene is loaded, since the puzzle menu relies on
    // them on arrival.
    g->SetDailyPuzzleIndex(0xFFFF);
    g->SetRefreshDailyPuzzlesOnMenuLoad();
    GlobalState::LoadScene(app::scenes::DAILY_PUZZLE_MENU);
}

void MainMenu::OpenFeedbackURL() {
    presentation::PlayUIClick();
    if (!menuBlocker || !GlobalState::instance) return;
    menuBlocker->SetModalText(SupportNotice(GlobalState::instance->settings().supportEmail));
    menuBlocker->ShowMenuBlocker();
}

void MainMenu::ShowThemeManager() {
    presentation::PlayUIClick();
    // Passes itself as the listener, so that closing the manager comes back through
    // OnThemeManagerDestroyed and refreshes the coins.
    if (GlobalState::instance) GlobalState::instance->ShowThemeManager(this);
}

}  // namespace menus
