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
    if (!g) return nullptr;
    g->RefreshSafeArea();
    g->isGamePaused_ = false;
    g->runtime().time().SetTimeScale(1.0f);
    g->ClearCoinRewardCallback();
    g->persistentState_->Save();
    auto& scenes = g->runtime().scenes();
    std::string target = sceneToLoad;
    if (!scenes.Has(target)) {
        // Every button works from the first day: unbuilt scenes say so and lead back.
        ComingSoonTarget() = sceneToLoad;
        target = COMING_SOON_SCENE;
    }
    auto op = scenes.LoadSceneAsync(target);
    if (g->trackFirstSceneLoad_) {
        g->trackFirstSceneLoad_ = false;
        if (g->analyticsManager) g->analyticsManager->FirstSceneLoad(sceneToLoad);
    }
    return op;
}

bool GlobalState::AndroidBackButtonPressed() const {
    if (!respondToAndroidBackButtonPress_) return false;
    auto* input = engine::input::Input::Of(runtime());
    return input && input->backPressed();
}

bool GlobalState::ShouldRefreshDailyPuzzlesOnMenuLoad() {
    bool value = refreshDailyPuzzlesOnMenuLoad_;
    refreshDailyPuzzlesOnMenuLoad_ = false;
    return value;
}

void GlobalState::ActivateMinigameTokenWorkflow(const std::string& nextSceneName) {
    nextSceneAfterMinigameTokenWorkflow_ = nextSceneName;
    minigameTokenWorkflowActive_ = true;
}

void GlobalState::ClearMinigameTokenWorkflow() {
    nextSceneAfterMinigameTokenWorkflow_.clear();
    minigameTokenWorkflowActive_ = false;
}

bool GlobalState::CanShowcaseRating() const {
    return !persistentState_->HasUserRatingBeenAsked() && installedFromStore_ &&
           GetLevelsCompleted(1, 30) == 30;
}

std::uint8_t GlobalState::GetNextThemeToShowcase() const {
    const auto count = themes_.size();
    auto locked = [this](std::size_t t) { return !persistentState_->IsThemeUnlocked(static_cast<std::uint32_t>(t)); };
    // Theme numbers are bytes: after 255 the search starts again at 0, which is never chosen.
    std::uint8_t start = static_cast<std::uint8_t>(persistentState_->GetLastShowcasedTheme() + 1);
    if (start != 0) {
        for (std::size_t t = start; t < count; ++t) {
            if (locked(t)) return static_cast<std::uint8_t>(t);
        }
    }
    for (std::size_t t = 1; t < count; ++t) {
        if (locked(t)) return static_cast<std::uint8_t>(t);
    }
    return 0;
}

bool GlobalState::CanShowcaseTheme(std::uint8_t themeNumber) const {
    return themeNumber != 0 && !persistentState_->IsThemeUnlocked(themeNumber);
}

bool GlobalState::CanShowShowcase() const {
    if (CanShowcaseRating()) return true;
    return timeSinceStartup_ >= 300.0f && showcasesShown_ == 0 && CanShowcaseTheme(GetNextThemeToShowcase());
}

void GlobalState::LoadShowcase(const std::string& sceneAfterShowcase) {
    sceneAfterShowcase_ = sceneAfterShowcase;
    std::uint8_t theme = GetNextThemeToShowcase();
    ++showcasesShown_;
    if (CanShowcaseRating()) {
        persistentState_->SetUserRatingAsked();
        LoadScene(scenes::RATING_SHOWCASE);
    } else if (CanShowcaseTheme(theme)) {
        persistentState_->SetLastShowcasedTheme(theme);
        themeToShowcase_ = theme;
        LoadScene(scenes::THEME_SHOWCASE);
    } else {
        LoadScene(scenes::MUSIC_SHOWCASE);
    }
}

void GlobalState::ExitShowcase() {
    std::string destination = sceneAfterShowcase_.empty() ? scenes::MAIN_MENU : sceneAfterShowcase_;
    sceneAfterShowcase_.clear();
    LoadScene(destination);
}

}  // namespace app
