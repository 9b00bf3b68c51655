#pragma once

#include <vector>

#include "engine/core/component.h"
#include "level/level_file.h"
#include "level/level_screen.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace level {

class GoButton;
class InventoryItem;
class LevelState;
class StopButton;

// A plain level screen until the full one (LevelUI) exists: a top bar with the back button,
// the level's title and the star and coin totals; a bottom bar with the inventory slots, Go
// and stop (with the countdown) and fast forward above them; the selection marker with its
// rotator; and a completion window that slides in, shows the stars earned one after another
// (each star's appear animation starts the next) and then the watch-again, replay and
// next-level buttons. Everything the level state is told is also recorded, as by
// LevelScreenRecorder.
class PlainLevelScreen : public engine::Component, public LevelScreenRecorder {
public:
    // Canvas units of the reference screen.
    static constexpr float NAV_BAR_HEIGHT = 190.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 275.0f;

    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Canvas* selectorCanvas = nullptr;
    engine::ui::Canvas* modalsCanvas = nullptr;
    engine::ui::RectTransform* topSpacer = nullptr;
    engine::ui::RectTransform* navBarContainer = nullptr;
    engine::ui::RectTransform* navBar = nullptr;
    engine::ui::Label* numStars = nullptr;
    engine::ui::Label* numberOfRuns = nullptr;
    engine::ui::Label* levelTitle = nullptr;
    engine::ui::Button* backButton = nullptr;
    // Moves on to the next level without solving this one (levels 1 to 89, while unsolved).
    engine::ui::Button* skipLevelButton = nullptr;
    GoButton* goButton = nullptr;
    StopButton* stopButton = nullptr;
    std::vector<InventoryItem*> inventorySlots;
    // The completion window and its parts: stars[0] completed, [1] first run (at most one
    // piece over the goal), [2] fewest pieces (the goal met).
    engine::Object* levelComplete = nullptr;
    engine::Object* stars[3] = {};
    engine::Object* fewestPiecesUsedText = nullptr;
    engine::Object* fewerPiecesCanBeUsedText = nullptr;
    // The pause modal: "Quit Minigame?" with quit and play, or "Paused" with resume.
    engine::Object* quitMinigameModal = nullptr;
    engine::ui::Label* quitMinigameModalText = nullptr;
    engine::ui::Button* quitMinigameModalQuitButton = nullptr;
    engine::ui::Button* quitMinigameModalPlayButton = nullptr;
    engine::ui::Button* quitMinigameModalResumeButton = nullptr;
    // Shown over the window after a first completion that left a minigame token to spend.
    engine::Object* minigameTokenAwardedModal = nullptr;
    engine::ui::Button* minigameTokenLaterButton = nullptr;
    // The medal award: the modal with the medals gained, then the coin bonus animation, then
    // "+N" beside the window's coin reward.
    engine::Object* medalAwardedModal = nullptr;
    engine::Object* medalPictures[3] = {};  // bronze, silver, gold
    engine::ui::Label* medalTitleText = nullptr;
    engine::ui::Label* medalNextGoalText = nullptr;
    engine::ui::Label* medalCoinBonusMultiplier = nullptr;
    engine::ui::Button* medalContinueButton = nullptr;
    engine::Object* medalCoinBonusAnimation = nullptr;
    engine::Object* coinReward = nullptr;
    engine::ui::Label* coinRewardText = nullptr;
    // Seconds after opening at which the buttons appear even if the stars are still coming.
    static constexpr float BUTTONS_DELAY = 2.0f;
    // The last level with a level after it.
    static constexpr int LAST_SKIPPABLE_LEVEL = 89;
    engine::ui::Button* watchAgainButton = nullptr;
    engine::ui::Button* replayLevelButton = nullptr;
    engine::ui::Button* nextLevelButton = nullptr;

    // Becomes the level state's screen and gives it the canvases.
    void AttachTo(LevelState& state);

    // Navigation, bound to the buttons. GoBack leaves for the minigame menu from a minigame,
    // the daily puzzle menu from a daily puzzle, the main menu when the player came from it,
    // else the level group's menu.
    void GoBack();
    void DoGoBack();
    void SkipLevel();
    // Shows the pause modal and pauses the game (no click of its own).
    void PauseGame(bool allowQuit);
    void ResumeMinigame();
    void QuitMinigame();
    // The minigame token modal: shown after the reward buttons when a first completion left
    // a token (never in minigames); "Later" closes it.
    void ShowMinigameTokenAwardedModal();
    void CloseMinigameTokenAwardedModal();
    // Opens the medal modal when medals are on and this completion gained any; while it is
    // up the back key is not answered.
    void StartMedalsAwardedWorkflow();
    // The medal modal's button: the coin bonus animation, whose end presents the bonus.
    void ContinueAfterMedalAwarded();
    bool IsMedalAwardInProgress() const { return medalAwardInProgress_; }
    void ReloadLevel();
    void MoveToNextLevel();
    void WatchAgain();
    void StopRunning();

    // The star sequence: a star's appear animation has ended (starNumber 1 to 3).
    void StarAppearAnimationComplete(int starNumber);
    // The window has slid in.
    void LevelCompleteAnimationCompleted();
    // Shows the reward buttons (watch again, replay unless nothing is left to improve, next)
    // with the "pop" sound; run at the end of the stars and again at the 2 s mark.
    void ShowCoinReward();
    bool AreStarsShown() const { return starsShown_; }
    LevelState* levelState() const { return state_; }

    void SetScreenShown(bool shown) override;
    void UpdateNumCoins() override;
    void SetNumStarsText(const std::string& text) override;
    void SetTopSpacerHeight(float height) override;
    float GetNavBarContainerAnchoredY() const override;
    void SetNavBarContainerAnchoredY(float y) override;
    float GetNavBarAnchoredY() const override;
    float GetNavBarHeight() const override;
    void ShowLevelCompleteWindow(bool show) override;
    void SetLevelCompleteWindowActive(bool active) override;
    void HideMinigameTokenModals() override;

protected:
    void Update() override;

private:
    void Display(int index);

    LevelState* state_ = nullptr;
    // The timed end of the window has run; watching again reopens it without the stars.
    bool starsShown_ = false;
    float timeSinceLevelCompleteWindowShown_ = 0.0f;
    bool tokenModalOffered_ = false;
    bool medalAwardInProgress_ = false;
};

// Builds the pause and minigame token modals onto the screen's modal canvas.
void BuildLevelScreenModals(engine::World& world, PlainLevelScreen& screen);

// Builds the medal modal, the coin bonus animation and the window's coin reward.
void BuildMedalAward(engine::World& world, PlainLevelScreen& screen);

// Builds the plain level screen for a level (its canvases, bars, slots, buttons, marker and
// window); the scene builder attaches it to the level state.
PlainLevelScreen* BuildPlainLevelScreen(engine::World& world, const LevelFile& file);

}  // namespace level
