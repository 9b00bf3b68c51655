#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace daily {

// The ribbon across a board scene that carries the board's one-line messages: the first-visit
// instruction ("Eliminate all the marbles except one!") and how a game ended ("Out of
// moves!"). Sits on the ribbon's object, which is shown and hidden with it; the tutorial moves
// it to a vertical anchor of its own while the instruction shows and puts it back after.
class DailyBanner : public engine::Component {
public:
    // Canvas units of the 1440 x 2560 reference, from the centre of the screen: below the
    // board, clear of its bottom rows, while the instruction shows.
    static constexpr float DAILY_PUZZLE_TUTORIAL_BANNER_Y = -365.0f;

    engine::ui::Label* text = nullptr;

    void Show(const std::string& message);
    void Hide();
    bool IsShown() const;
    const std::string& Message() const { return message_; }
    float AnchorY() const;
    void SetAnchorY(float y);

    // The instruction: moved to the tutorial's anchor (remembering where it was) and shown.
    void ShowInstruction(const std::string& message);
    // Back to the remembered anchor, hidden.
    void EndInstruction();

private:
    engine::ui::RectTransform* Rect() const;

    std::string message_;
    float previousY_ = DAILY_PUZZLE_TUTORIAL_BANNER_Y;
    bool instructionShown_ = false;
};

}  // namespace daily
