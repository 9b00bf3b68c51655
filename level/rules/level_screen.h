#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/layers.h"
#include "level/parts/tuning.h"

namespace engine {
class Object;
}
namespace themes {
class TitleParticles;
}

namespace level {

class HaltedObjectSelector;
class Pointer;
class Selector;

// What the level state uses of the level screen (the scene's LevelUI): the placement
// settings, the header texts, the bars whose sizes decide the camera, and the windows it
// opens and closes at completion. The level screen implements it; LevelScreenRecorder is the
// plain implementation that only remembers what it was told, so headless runs, the level
// checker and tests work without any screen.
//
// Every call comes from the main loop. The pointers below are observed, not owned; each may
// be null (a scene without a selector or fast-forward button simply has none).
class LevelScreen {
public:
    virtual ~LevelScreen() = default;

    // ---- shared with placement ------------------------------------------------------------
    Selector* selector = nullptr;
    HaltedObjectSelector* haltedObjectSelector = nullptr;
    // World units around a touch within which a placed piece is picked up.
    float selectionRadius = 0.2f;
    // World units within which a carried piece snaps onto an attachment point; the level
    // state writes it from the camera size.
    float snapToRadius = 0.4f;
    engine::physics::LayerMask trackComponentLayerMask =
        engine::physics::LayerBit(tuning::LAYER_TRACK_COMPONENT);
    Pointer* pointer = nullptr;
    // Shown by the level state when a run starts; the button hides itself.
    engine::Object* fastForwardButton = nullptr;
    themes::TitleParticles* levelTitleParticles = nullptr;
    themes::TitleParticles* minigameTitleParticles = nullptr;
    themes::TitleParticles* dailyPuzzleTitleParticles = nullptr;

    // ---- placement, for the rules ---------------------------------------------------------
    // A run starts: the selected piece is put down. The hand pointer shown or hidden.
    virtual void DeselectPiece() {}
    virtual void ShowPointer(bool /*shown*/) {}
    // A piece is being carried across the board, past the first jitter of the finger.
    virtual bool IsCarryingPiece() const { return false; }

    // ---- set-up and start -----------------------------------------------------------------
    // The screen's own object switched on or off.
    virtual void SetScreenShown(bool shown) = 0;
    // The coin total in the header.
    virtual void UpdateNumCoins() = 0;
    // The header's star total ("x 12"), minigame score ("Score: 40") and daily title.
    virtual void SetNumStarsText(const std::string& text) = 0;
    virtual void SetMinigameScoreText(const std::string& text) = 0;
    virtual void SetLevelTitleText(const std::string& text) = 0;

    // ---- screen areas, canvas units of the 1440 x 2560 reference -------------------------
    virtual void SetTopSpacerHeight(float height) = 0;
    virtual float GetNavBarContainerAnchoredY() const = 0;
    virtual void SetNavBarContainerAnchoredY(float y) = 0;
    virtual float GetNavBarAnchoredY() const = 0;
    virtual float GetNavBarHeight() const = 0;

    // ---- completion -----------------------------------------------------------------------
    // Opens (true) or closes (false) the completion window.
    virtual void ShowLevelCompleteWindow(bool show) = 0;
    // The windows of the three kinds of scene: the puzzle window is present from the start;
    // minigames and daily puzzles swap it for their own.
    virtual void SetLevelCompleteWindowActive(bool active) = 0;
    virtual void SetMinigameCompleteWindowActive(bool active) = 0;
    virtual void SetDailyPuzzleCompleteWindowActive(bool active) = 0;
    // "+40" in the minigame window, and the coin total it leads to.
    virtual void SetCoinsEarnedText(const std::string& text) = 0;
    virtual void UpdateMinigameNewCoinTotal(std::uint32_t value) = 0;
    // Shows the minigame message object 3 (plain completion) or 4 (new high score).
    virtual void ShowMinigameMessage(int messageNumber) = 0;
    // Shows the daily puzzle's "complete" title (true) or "incomplete" title (false).
    virtual void ShowDailyPuzzleTitle(bool completed) = 0;
    // Switches both minigame-token windows off.
    virtual void HideMinigameTokenModals() = 0;
};

// A level screen that draws nothing and remembers every call, in order, as text
// ("ShowLevelCompleteWindow(true)"), plus the last value of each text.
class LevelScreenRecorder : public LevelScreen {
public:
    std::vector<std::string> calls;
    bool shown = false;
    bool levelCompleteWindowShown = false;
    int levelCompleteWindowOpenCount = 0;
    std::string numStarsText, minigameScoreText, levelTitleText, coinsEarnedText;
    std::uint32_t minigameNewCoinTotal = 0;
    // Bar layout: none by default (the whole screen is playable).
    float topSpacerHeight = 0.0f;
    float navBarContainerAnchoredY = 0.0f;
    float navBarAnchoredY = 0.0f;
    float navBarHeight = 0.0f;

    // How many recorded calls start with `name`.
    int CountCalls(const std::string& name) const;

    void SetScreenShown(bool shown) override;
    void UpdateNumCoins() override;
    void SetNumStarsText(const std::string& text) override;
    void SetMinigameScoreText(const std::string& text) override;
    void SetLevelTitleText(const std::string& text) override;
    void SetTopSpacerHeight(float height) override;
    float GetNavBarContainerAnchoredY() const override { return navBarContainerAnchoredY; }
    void SetNavBarContainerAnchoredY(float y) override;
    float GetNavBarAnchoredY() const override { return navBarAnchoredY; }
    float GetNavBarHeight() const override { return navBarHeight; }
    void ShowLevelCompleteWindow(bool show) override;
    void SetLevelCompleteWindowActive(bool active) override;
    void SetMinigameCompleteWindowActive(bool active) override;
    void SetDailyPuzzleCompleteWindowActive(bool active) override;
    void SetCoinsEarnedText(const std::string& text) override;
    void UpdateMinigameNewCoinTotal(std::uint32_t value) override;
    void ShowMinigameMessage(int messageNumber) override;
    void ShowDailyPuzzleTitle(bool completed) override;
    void HideMinigameTokenModals() override;

private:
    void Record(std::string call);
};

}  // namespace level
