/*
 * Runs the first-start slides and the welcome bonus that may follow. Start either switches the
 * whole object off or shows slide 0, ShowNextObject steps forward, and AgreeToTerms hides the
 * slides and stores the result. For a player due the bonus, AgreeToTerms also starts the coin
 * animation, and CoinRewardCallback later swaps it for the thanks window.
 */
#include "menus/first_tutorial.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "level/parts/level_sounds.h"
#include "menus/main_menu.h"
#include "menus/settings_menu.h"
#include "presentation/sound_calls.h"

namespace menus {

using app::GlobalState;

// Switches on the slide at index and the others off. An index outside the list, such as -1, hides
// them all; empty slots are skipped.
void FirstTutorial::ShowOnly(int index) {
    for (std::size_t i = 0; i < objectsToShow.size(); ++i) {
        if (objectsToShow[i]) objectsToShow[i]->SetActive(static_cast<int>(i) == index);
    }
}

void FirstTutorial::Start() {
    GlobalState* g = GlobalState::instance;
    // A save that cannot be written leaves the menu to the corrupt-save notice alone.
    if (!g || g->GetPersistentState().FirstTutorialCompleted() ||
        !g->GetPersistentState().CanWriteToState()) {
        object().SetActive(false);
        return;
    }
    currentObjectIndex = 0;
    ShowOnly(0);
    if (coinBonusAnimation) coinBonusAnimation->SetActive(false);
    if (thanksForInstalling) thanksForInstalling->SetActive(false);
}

void FirstTutorial::ShowNextObject() {
    // The cast comes before the subtraction, so an empty list gives -1 and the method returns;
    // four slides give 3.
    const int last = static_cast<int>(objectsToShow.size()) - 1;
    if (currentObjectIndex >= last) return;
    presentation::PlayUIClick();
    ++currentObjectIndex;
    ShowOnly(currentObjectIndex);
}

void FirstTutorial::AgreeToTerms() {
    // A second press must not store the answer or report the agreement again.
    if (agreed_) return;
    agreed_ = true;
    presentation::PlayUIClick();
    ShowOnly(-1);
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    save::PersistentStateSaverV1& store = g->GetPersistentState();
    store.SetFirstTutorialCompleted();
    store.SetHasAnsweredFirstStartAgreement();
    if (g->GiveFirstOpenBonus() && !store.HasBeenAwardedFirstOpenBonus()) {
        // Marked as awarded before the coins are added, so a later pass through this test cannot
        // pay twice.
        store.SetAwardedFirstOpenBonus();
        g->AddToRuns(FIRST_OPEN_BONUS);
        g->SetFirstOpenBonusInProgress(true);
        // The callback holds this component's pointer, so it relies on the component still
        // existing when the animation ends.
        g->SetCoinRewardCallback([this] { CoinRewardCallback(); });
        if (coinBonusAnimation) coinBonusAnimation->SetActive(true);
    }
    if (g->analyticsManager) g->analyticsManager->AgreedToTOS();
}

void FirstTutorial::CoinRewardCallback() {
    if (coinBonusAnimation) coinBonusAnimation->SetActive(false);
    GlobalState* g = GlobalState::instance;
    if (g) g->SetFirstOpenBonusInProgress(false);
    // The coins were added in AgreeToTerms; the menu's counter is refreshed here, once the
    // animation is over.
    if (mainMenu) mainMenu->RefreshCoins();
    if (thanksForInstalling) thanksForInstalling->SetActive(true);
    level::PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
}

void FirstTutorial::CloseThanks() {
    presentation::PlayUIClick();
    if (thanksForInstalling) thanksForInstalling->SetActive(false);
}

bool FirstTutorial::OpenTermsOfServiceURL() {
    presentation::PlayUIClick();
    // Without a GlobalState the click still sounds and the result is false.
    return GlobalState::instance && GlobalState::instance->OpenTermsOfServiceURL();
}

bool FirstTutorial::OpenPrivacyPolicyURL() {
    presentation::PlayUIClick();
    return GlobalState::instance && GlobalState::instance->OpenPrivacyPolicyURL();
}

bool FirstTutorial::LinksAvailable() {
    return SettingsMenu::LinksAvailable();
}

}  // namespace menus
