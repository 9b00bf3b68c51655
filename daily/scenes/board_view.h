#pragma once

#include <cstdint>
#include <string>

#include "daily/scenes/board_input.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Label;
}
namespace level {
class LevelState;
}

namespace daily {

class DailyBanner;

// What the two board views share: the frame's controls they write to, the finger and key drag
// they track, and the loop of every frame. When the scene starts the view makes its rules
// (none when the scene cannot be played: the player goes back to the daily puzzle menu); then
// every frame it reads the player's input, hands it to the rules (touches also while paused,
// so a paused game puts a carried piece down; keys and time only while playing) and shows what
// the rules did.
class BoardView : public engine::Component {
public:
    DailyBanner* banner = nullptr;
    // The level screen's round or moves text and its "+{0}" notice.
    engine::ui::Label* chancesLeft = nullptr;
    engine::ui::Label* chancesAdded = nullptr;
    // The keyboard cursor's picture, shown from the first arrow.
    engine::Object* cursorPicture = nullptr;

protected:
    void Start() override;
    void Update() override;

    // Makes the rules; false when the scene cannot be played.
    virtual bool MakeRules() = 0;
    virtual void HandleTouches(const BoardInput& input, bool paused) = 0;
    virtual void HandleKeys(const BoardInput& input) = 0;
    // Game time passed (seconds) and, where the rules wait for the pictures, their next step.
    virtual void AdvanceRules(float seconds) = 0;
    virtual void ApplyEvents() = 0;
    // After the frame's events: what follows the rules' state (buttons, notices).
    virtual void AfterEvents(float /*seconds*/) {}

    level::LevelState* State() const;
    // The cursor's picture moved onto `world`, and shown.
    void ShowCursorAt(engine::Vec2 world);
    // "+1", "+4": the notice restarted (hidden and shown again) with its text.
    void ShowChancesAdded(const std::string& text);
    // The first-visit help is done: the tutorial bit of the mode (the daily puzzle's or the
    // minigame's) set in the progress store, and the daily instruction put away.
    void EndTutorial(bool daily, int dailyBit, int minigameBit);
    // The rules ended the game: the level state told the minigame is over, or whether the daily
    // puzzle was solved.
    void ReportEnd(bool minigameOver, bool solved);
    // A finger that went this far (world units) from where it went down drags; less is a tap.
    static bool IsDrag(engine::Vec2 moved);

    // The drag in progress: by finger (where it went down) or by the keyboard cursor.
    bool fingerDrag_ = false;
    bool keyDrag_ = false;
    engine::Vec2 dragStartPointer_;
    // The finger has gone far enough to be a drag.
    bool dragMoved_ = false;

private:
    bool playable_ = false;
};

}  // namespace daily
