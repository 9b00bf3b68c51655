#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/global_state.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "level/rules/level_config.h"
#include "level/rules/level_screen.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class Label;
class RectTransform;
}  // namespace engine::ui
namespace presentation::kit {
struct ButtonStyle;
}

namespace level {

class GoButton;
class InventoryItem;
class LevelState;
class StopButton;

// The level screen of every playable scene (puzzle level, minigame, daily puzzle): the header
// with the back, skip and theme buttons and the star and coin totals (or the minigame score,
// or the daily puzzle's title); the bottom bar with the inventory, Go and stop and fast
// forward; the completion windows of the three kinds of scene; the pause, token and medal
// modals; and the logic that presents the end of a level and answers the navigation buttons.
// The level state drives it through LevelScreen; everything else is bound to its buttons.
//
// Every object below is built by BuildLevelUI and owned by the scene; the pointers observe.
class PieceTouches;

class LevelUI : public engine::Component,
                public LevelScreen,
                public app::IThemeManagerDestroyedListener {
public:
    // Canvas units of the 1440 x 2560 reference.
    static constexpr float NAV_BAR_HEIGHT = 190.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 275.0f;
    // Anchored x of the header's star group (its right edge) and coin group (its left edge),
    // from the bar's left edge: they meet in the middle, and move right to make room for the
    // skip button.
    static constexpr float STARS_CONTAINER_X = 720.0f;
    static constexpr float COINS_CONTAINER_X = 717.0f;
    static constexpr float STARS_CONTAINER_X_WITH_SKIP = 870.0f;
    static constexpr float COINS_CONTAINER_X_WITH_SKIP = 867.0f;
    // Seconds after opening at which the window's buttons (and the medals) come even if the
    // stars are still appearing; an unsolved daily puzzle has no stars to wait for.
    static constexpr float BUTTONS_DELAY = 2.0f;
    static constexpr float UNSOLVED_DAILY_PUZZLE_BUTTONS_DELAY = 0.5f;
    // The last level with a level after it.
    static constexpr int LAST_SKIPPABLE_LEVEL = 89;

    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Canvas* selectorCanvas = nullptr;
    engine::ui::Canvas* modalsCanvas = nullptr;

    // ---- header ---------------------------------------------------------------------------
    engine::ui::RectTransform* topSpacer = nullptr;
    engine::ui::RectTransform* navBarContainer = nullptr;
    engine::ui::RectTransform* navBar = nullptr;
    engine::ui::RectTransform* navBarStarsContainer = nullptr;
    engine::ui::RectTransform* navBarCoinsContainer = nullptr;
    engine::ui::Label* numStars = nullptr;
    engine::ui::Label* numberOfRuns = nullptr;
    // The level's name on puzzle levels, the date on daily puzzles.
    engine::ui::Label* levelTitle = nullptr;
    engine::ui::Label* minigameScore = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* themeButton = nullptr;
    // Moves on to the next level without solving this one (levels 1 to 89, while unsolved).
    engine::ui::Button* skipLevelButton = nullptr;

    // ---- bottom bar -----------------------------------------------------------------------
    GoButton* goButton = nullptr;
    StopButton* stopButton = nullptr;
    std::vector<InventoryItem*> inventorySlots;

    // ---- the puzzle window: the stars earned, the captions, the coin reward, the buttons --
    engine::Object* levelComplete = nullptr;
    engine::Object* completedStar = nullptr;
    engine::Object* firstRunStar = nullptr;      // at most one piece over the goal
    engine::Object* fewestPiecesStar = nullptr;  // the goal met
    engine::Object* fewestPiecesUsedText = nullptr;
    engine::Object* fewerPiecesCanBeUsedText = nullptr;
    engine::Object* coinReward = nullptr;
    engine::ui::Label* coinRewardText = nullptr;
    engine::ui::Button* watchAgainButton = nullptr;
    engine::ui::Button* replayLevelButton = nullptr;
    engine::ui::Button* nextLevelButton = nullptr;

    // ---- the minigame window --------------------------------------------------------------
    engine::Object* minigameComplete = nullptr;
    engine::ui::Label* coinsEarnedText = nullptr;       // "+40"
    engine::ui::Label* minigameCoinNewTotal = nullptr;  // "x 1,274"
    engine::Object* minigameMsg3 = nullptr;             // the plain completion message
    engine::Object* minigameMsg4 = nullptr;             // the new high score message
    engine::ui::Button* goBackButton = nullptr;
    engine::ui::Button* keepPlayingButton = nullptr;
    engine::ui::Button* continueAfterMinigameTokenButton = nullptr;
    engine::Object* minigameRewardedCoinBonus = nullptr;
    engine::ui::Label* minigameRewardedCoinBonusText = nullptr;

    // ---- the daily puzzle window ----------------------------------------------------------
    engine::Object* dailyPuzzleCompleteWindow = nullptr;
    engine::Object* dailyPuzzleTitleComplete = nullptr;
    engine::Object* dailyPuzzleTitleIncomplete = nullptr;
    engine::ui::Button* dailyPuzzleGoBackButton = nullptr;
    engine::ui::Button* dailyPuzzleRetryButton = nullptr;
    engine::ui::Button* dailyPuzzleNextButton = nullptr;
    engine::ui::Button* dailyPuzzlePreviousRelatedButton = nullptr;
    engine::ui::Button* dailyPuzzleNextRelatedButton = nullptr;

    // ---- modals ---------------------------------------------------------------------------
    // The pause modal: "Quit Minigame?" with quit and play, or "Paused" with resume.
    engine::Object* quitMinigameModal = nullptr;
    engine::ui::Label* quitMinigameModalText = nullptr;
    engine::ui::Button* quitMinigameModalQuitButton = nullptr;
    engine::ui::Button* quitMinigameModalPlayButton = nullptr;
    engine::ui::Button* quitMinigameModalResumeButton = nullptr;
    // Over the puzzle or daily window after a first completion that left a minigame token to
    // spend; one modal serves both windows.
    engine::Object* minigameTokenAwardedModal = nullptr;
    engine::ui::Button* minigameTokenLaterButton = nullptr;
    // The medal award: the modal with the medals gained, then the coin bonus animation, then
    // "+N" beside the window's coin reward.
    engine::Object* medalAwardedModal = nullptr;
    // The medals gained, in the modal's row: one of the three single medals in its middle, a
    // pair side by side (bronze and silver, or silver and gold), or the group of all three.
    // Only those of the award show.
    engine::Object* singleMedalBronze = nullptr;
    engine::Object* singleMedalSilver = nullptr;
    engine::Object* singleMedalGold = nullptr;
    engine::Object* twoMedalsBronze = nullptr;
    engine::Object* twoMedalsSilver = nullptr;
    engine::Object* twoMedalsGold = nullptr;
    engine::Object* threeMedals = nullptr;
    std::array<engine::Object*, 7> MedalObjects() const {
        return {singleMedalBronze, singleMedalSilver, singleMedalGold, twoMedalsBronze,
                twoMedalsSilver,   twoMedalsGold,     threeMedals};
    }
    engine::ui::Label* medalTitleText = nullptr;
    engine::ui::Label* medalNextGoalText = nullptr;
    engine::ui::Label* medalCoinBonusMultiplier = nullptr;
    engine::ui::Button* medalContinueButton = nullptr;
    engine::Object* medalCoinBonusAnimation = nullptr;

    // Where the header's coin icon sits with the skip button hidden (as once a level is
    // complete), canvas units from the centre of the screen; the coin bonus flies there.
    static engine::Vec2 HeaderCoinIconCentre();

    // Becomes the level state's screen and gives it the canvases.
    void AttachTo(LevelState& state);
    // The touches on placed pieces beside the level state (set by the scene builder).
    PieceTouches* pieceTouches = nullptr;
    LevelState* levelState() const { return state_; }

    // ---- completion sequence --------------------------------------------------------------
    // The star sequence: a star's appear animation has ended (starNumber 1 to 3).
    void StarAppearAnimationComplete(int starNumber);
    // The window has slid in.
    void LevelCompleteAnimationCompleted();
    // Shows the reward buttons (watch again, replay unless nothing is left to improve, next)
    // with the "pop" sound, then offers the token; run at the end of the stars and again at
    // the 2 s mark.
    void ShowCoinReward();
    // The token modal after a first completion that left a token (never in minigames).
    void ShowMinigameTokenAwardedModal();
    void CloseMinigameTokenAwardedModal();
    // Opens the medal modal when medals are on and this completion gained any; while it is
    // up the back key is not answered.
    void StartMedalsAwardedWorkflow();
    // The medal modal's button: the coin bonus animation, whose end presents the bonus.
    void ContinueAfterMedalAwarded();
    bool IsMedalAwardInProgress() const { return medalAwardInProgress_; }
    bool AreStarsShown() const { return starsShown_; }
    bool IsLevelCompleteWindowShown() const { return levelCompleteWindowShown_; }

    // ---- buttons (each plays the click unless said) ----------------------------------------
    void StopRunning();
    void WatchAgain();
    // Closes the window; on a puzzle level keeps the placed pieces for the reload.
    void ReloadLevel();
    void RestartLevel();
    void SkipLevel();
    void MoveToNextLevel();
    // In a minigame still being played: the pause modal. Otherwise DoGoBack.
    void GoBack();
    // Leaves for the minigame menu from a minigame, the daily puzzle menu from a daily
    // puzzle, the main menu when the player came from it, else the level group's menu.
    void DoGoBack();
    // Shows the pause modal and pauses the game (no click of its own).
    void PauseGame(bool allowQuit);
    void ResumeMinigame();
    void QuitMinigame();
    void ContinueAfterMinigameTokenWorkflow();
    void NextDailyPuzzle() { GoToDailyPuzzle(true, false); }
    void PreviousDailyPuzzle() { GoToDailyPuzzle(false, false); }
    void NextRelatedDailyPuzzle() { GoToDailyPuzzle(true, true); }
    void PreviousRelatedDailyPuzzle() { GoToDailyPuzzle(false, true); }
    void ShowThemeManager();
    void OnThemeManagerDestroyed() override;

    // ---- LevelScreen ----------------------------------------------------------------------
    void SetScreenShown(bool shown) override;
    void UpdateNumCoins() override;
    void SetNumStarsText(const std::string& text) override;
    void SetMinigameScoreText(const std::string& text) override;
    void SetLevelTitleText(const std::string& text) override;
    void SetTopSpacerHeight(float height) override;
    float GetNavBarContainerAnchoredY() const override;
    void SetNavBarContainerAnchoredY(float y) override;
    float GetNavBarAnchoredY() const override;
    float GetNavBarHeight() const override;
    void ShowLevelCompleteWindow(bool show) override;
    void SetLevelCompleteWindowActive(bool active) override;
    void SetMinigameCompleteWindowActive(bool active) override;
    void SetDailyPuzzleCompleteWindowActive(bool active) override;
    void SetCoinsEarnedText(const std::string& text) override;
    void UpdateMinigameNewCoinTotal(std::uint32_t value) override;
    void ShowMinigameMessage(int messageNumber) override;
    void ShowDailyPuzzleTitle(bool completed) override;
    void HideMinigameTokenModals() override;
    void DeselectPiece() override;
    void ShowPointer(bool shown) override;
    bool IsCarryingPiece() const override;

protected:
    void Start() override;
    void Update() override;

private:
    // level_ui.cpp
    void Display(engine::Object* star);
    void ShowEndOfWindow();
    // level_ui_header.cpp
    void LayOutHeaderForScene();
    void UpdateSkipLevelButton();
    void UpdateThemeButton();
    // level_ui_navigation.cpp
    void GoToDailyPuzzle(bool next, bool related);
    void LoadSceneOrShowcase(const std::string& scene, bool showcaseAllowed);

    LevelState* state_ = nullptr;
    bool levelCompleteWindowShown_ = false;
    // The timed end of the window has run; watching again reopens it without the stars.
    bool starsShown_ = false;
    float timeSinceLevelCompleteWindowShown_ = 0.0f;
    bool tokenModalOffered_ = false;
    bool medalAwardInProgress_ = false;
};

// Builds the level screen for a level (its canvases, bars, slots, buttons, marker, windows and
// modals) with the level's inventory, the title its header shows ("One Cup: 3") and the
// level's name the banner shows as it opens (none for an empty name); the scene builder
// attaches it to the level state. Which header and window a scene shows follows the level
// state's mode when the scene starts.
LevelUI* BuildLevelUI(engine::World& world, const LevelConfig& level, const std::string& title,
                      const std::string& name = {});

// How the level screen's buttons look: `sprite` as a 9-slice in one picture (the button's
// tint shows it held down or switched off), the caption light on it in the theme's second
// text look.
presentation::kit::ButtonStyle LevelButtonStyle(const std::string& sprite, float fontSize = 58.0f);

// Parts of BuildLevelUI, one file each: the header, the completion windows, the pause and
// token modals, the medal modal with its coin bonus.
void BuildLevelUIHeader(engine::World& world, engine::Object* root, LevelUI& screen,
                        const std::string& title);
void BuildLevelCompleteWindows(engine::World& world, LevelUI& screen);
void BuildLevelUIModals(engine::World& world, LevelUI& screen);
void BuildMedalAward(engine::World& world, LevelUI& screen);

}  // namespace level
