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
// rotator; and a completion window that shows the stars one after another with watch-again,
// replay and next-level buttons. Everything the level state is told is also recorded, as by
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
    GoButton* goButton = nullptr;
    StopButton* stopButton = nullptr;
    std::vector<InventoryItem*> inventorySlots;
    // The completion window and its parts.
    engine::Object* levelComplete = nullptr;
    engine::Object* stars[3] = {};
    engine::ui::Label* starCaption = nullptr;
    engine::ui::Button* watchAgainButton = nullptr;
    engine::ui::Button* replayLevelButton = nullptr;
    engine::ui::Button* nextLevelButton = nullptr;

    // Becomes the level state's screen and gives it the canvases.
    void AttachTo(LevelState& state);

    // Navigation, bound to the buttons.
    void GoBack();
    void ReloadLevel();
    void MoveToNextLevel();
    void WatchAgain();
    void StopRunning();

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

private:
    void ShowStar(int index);

    LevelState* state_ = nullptr;
};

// Builds the plain level screen for a level (its canvases, bars, slots, buttons, marker and
// window); the scene builder attaches it to the level state.
PlainLevelScreen* BuildPlainLevelScreen(engine::World& world, const LevelFile& file);

}  // namespace level
