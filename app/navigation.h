#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace app {

// What the showcase rules need to know of the player, gathered by the application object.
struct ShowcaseFacts {
    bool ratingAlreadyAsked = false;
    bool installedFromStore = false;
    int oneCupLevelsCompleted = 0;  // of levels 1..30
    std::uint8_t lastShowcasedTheme = 0;
    std::vector<bool> themeUnlocked;  // by theme number, every installed theme
    float timeSinceStartup = 0.0f;    // play seconds
};

// The state of the workflows that span scenes: the back-key gate, where the player came from,
// the daily puzzle asked for, the minigame-token workflow, the first scene to report, the
// stashed scene being restored, and when a showcase comes between two scenes and which.
class Navigation {
public:
    // ---- back key and menus ---------------------------------------------------------------
    bool IsBackKeyGateOpen() const { return respondToBackKey_; }
    void EnableRespondingToAndroidBackButton(bool enabled) { respondToBackKey_ = enabled; }
    bool WasLastMenuMainMenu() const { return lastMenuWasMainMenu_; }
    void SetLastMenuWasMainMenu(bool value) { lastMenuWasMainMenu_ = value; }

    // ---- daily puzzles --------------------------------------------------------------------
    void SetRefreshDailyPuzzlesOnMenuLoad() { refreshDailyPuzzlesOnMenuLoad_ = true; }
    // The request, cleared by reading it.
    bool ShouldRefreshDailyPuzzlesOnMenuLoad();
    void SetDailyPuzzleIndex(std::uint16_t value) { dailyPuzzleIndex_ = value; }
    std::uint16_t GetDailyPuzzleIndex() const { return dailyPuzzleIndex_; }

    // ---- minigame-token workflow ----------------------------------------------------------
    void ActivateMinigameTokenWorkflow(const std::string& nextSceneName);
    void ClearMinigameTokenWorkflow();
    const std::string& GetNextSceneAfterMinigameTokenWorkflow() const { return nextSceneAfterTokenWorkflow_; }
    bool IsMinigameTokenWorkflowActive() const { return tokenWorkflowActive_; }
    void SetMinigameTokenUsedFromLevel(int level) { tokenUsedFromLevel_ = level; }
    int GetMinigameTokenUsedFromLevel() const { return tokenUsedFromLevel_; }

    // ---- the first scene a new player opens -------------------------------------------------
    void TrackFirstSceneLoad(bool track) { trackFirstSceneLoad_ = track; }
    bool ShouldTrackFirstSceneLoad() const { return trackFirstSceneLoad_; }
    void SetFirstSceneTracked() { trackFirstSceneLoad_ = false; }

    // ---- the stashed scene's restore --------------------------------------------------------
    // Installed by the stash while a restore is under way; run once a frame until it clears
    // itself.
    std::function<void()> stashedSceneRestore;
    void RunStashedSceneRestore();

    // ---- showcases --------------------------------------------------------------------------
    enum class Showcase { Rating, Theme, Music };
    bool CanShowcaseRating(const ShowcaseFacts& facts) const;
    // The next locked theme after the last one shown (wrapping, never theme 0); 0 for none.
    std::uint8_t GetNextThemeToShowcase(const ShowcaseFacts& facts) const;
    bool CanShowcaseTheme(const ShowcaseFacts& facts, std::uint8_t themeNumber) const;
    // A showcase may come now: the rating one whenever it may, a theme one after five minutes
    // of play, once a run.
    bool CanShowShowcase(const ShowcaseFacts& facts) const;
    // Chooses the showcase to show before `sceneAfterShowcase` and counts it; a theme
    // showcase remembers its theme.
    Showcase ChooseShowcase(const ShowcaseFacts& facts, const std::string& sceneAfterShowcase);
    // Where the showcase leads (the main menu when nothing was stored), and forgets it.
    std::string TakeSceneAfterShowcase();
    std::uint32_t GetThemeToShowcase() const { return themeToShowcase_; }
    int showcasesShown() const { return showcasesShown_; }

private:
    bool respondToBackKey_ = true;
    bool lastMenuWasMainMenu_ = true;
    bool refreshDailyPuzzlesOnMenuLoad_ = false;
    std::uint16_t dailyPuzzleIndex_ = 0xFFFF;
    std::string nextSceneAfterTokenWorkflow_;
    bool tokenWorkflowActive_ = false;
    int tokenUsedFromLevel_ = -1;
    bool trackFirstSceneLoad_ = false;
    std::string sceneAfterShowcase_;
    std::uint32_t themeToShowcase_ = 0;
    int showcasesShown_ = 0;
};

}  // namespace app
