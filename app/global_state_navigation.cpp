// Scene changes and the workflows that span scenes: loading, the back key, the token
// workflow and the showcases between scenes.
#include "app/global_state.h"
#include "app/application_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace app {

std::shared_ptr<const engine::SceneManager::LoadOperation> GlobalState::LoadScene(
    const std::string& sceneToLoad) {
    GlobalState* g = instance;
    // Before the application object is established, or without one, no load starts and the caller
    // gets null, so the returned operation needs a check before use.
    if (!g) return nullptr;
    g->RefreshSafeArea();
    g->clock_->ResumeForSceneLoad();
    g->ClearCoinRewardCallback();
    // Saves after the caller's own changes to the store, so what LoadShowcase records just before
    // calling here is part of this save point.
    g->SaveProgressBetweenScenes();
    auto& scenes = g->runtime().scenes();
    std::string target = sceneToLoad;
    if (!scenes.Has(target)) {
        // Every button works from the first day: unbuilt scenes say so and lead back.
        ComingSoonTarget() = sceneToLoad;
        target = COMING_SOON_SCENE;
    }
    auto op = scenes.LoadSceneAsync(target);
    if (g->navigation_.ShouldTrackFirstSceneLoad()) {
        // Marked even when no analytics client is set, so a client attached later gets no report
        // for an earlier load. The report carries the requested name, also when the coming-soon
        // scene is what loads.
        g->navigation_.SetFirstSceneTracked();
        if (g->analyticsManager) g->analyticsManager->FirstSceneLoad(sceneToLoad);
    }
    return op;
}

bool GlobalState::AndroidBackButtonPressed() const {
    // A closed gate hides the key press from every caller of this method, whatever the input
    // system reports.
    if (!navigation_.IsBackKeyGateOpen()) return false;
    auto* input = engine::input::Input::Of(runtime());
    return input && input->backPressed();
}

// Gathers a fresh snapshot on each call, so the navigation rules decide from plain values and
// never read the store themselves.
ShowcaseFacts GlobalState::ShowcaseFactsNow() const {
    const save::PersistentStateSaverV1& store = *persistentState_;
    ShowcaseFacts facts;
    facts.ratingAlreadyAsked = store.HasUserRatingBeenAsked();
    facts.installedFromStore = installedFromStore_;
    facts.oneCupLevelsCompleted = GetLevelsCompleted(1, 30);
    facts.lastShowcasedTheme = static_cast<std::uint8_t>(store.GetLastShowcasedTheme());
    // Pushed in index order, so themeUnlocked[t] answers for theme number t.
    for (std::size_t t = 0; t < themes_.size(); ++t)
        facts.themeUnlocked.push_back(store.IsThemeUnlocked(static_cast<std::uint32_t>(t)));
    facts.timeSinceStartup = timeSinceStartup();
    return facts;
}

// Records the choice in the store before loading, because LoadScene saves progress on its way. The
// music showcase leaves no mark in the store here. A choice matching none of the cases loads
// nothing and the current scene stays.
void GlobalState::LoadShowcase(const std::string& sceneAfterShowcase) {
    switch (navigation_.ChooseShowcase(ShowcaseFactsNow(), sceneAfterShowcase)) {
        case Navigation::Showcase::Rating:
            persistentState_->SetUserRatingAsked();
            LoadScene(scenes::RATING_SHOWCASE);
            break;
        case Navigation::Showcase::Theme:
            persistentState_->SetLastShowcasedTheme(static_cast<std::uint8_t>(navigation_.GetThemeToShowcase()));
            LoadScene(scenes::THEME_SHOWCASE);
            break;
        case Navigation::Showcase::Music:
            LoadScene(scenes::MUSIC_SHOWCASE);
            break;
    }
}

void GlobalState::ExitShowcase() {
    LoadScene(navigation_.TakeSceneAfterShowcase());
}

}  // namespace app
