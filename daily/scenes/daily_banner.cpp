/*
 * Shows one line of text on a ribbon by setting the label and switching the object on, and can
 * lend the ribbon a different height for the instruction. ShowInstruction and EndInstruction work
 * as a pair through instructionShown_ and previousY_.
 */
#include "daily/scenes/daily_banner.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace daily {

engine::ui::RectTransform* DailyBanner::Rect() const {
    return object().GetComponent<engine::ui::RectTransform>();
}

void DailyBanner::Show(const std::string& message) {
    message_ = message;
    if (text) text->SetText(message);
    // Re-showing restarts the ribbon's appear animation.
    object().SetActive(false);
    object().SetActive(true);
}

void DailyBanner::Hide() {
    object().SetActive(false);
}

bool DailyBanner::IsShown() const {
    return object().activeSelf();
}

float DailyBanner::AnchorY() const {
    const auto* rect = Rect();
    return rect ? rect->anchoredPosition().y : DAILY_PUZZLE_TUTORIAL_BANNER_Y;
}

void DailyBanner::SetAnchorY(float y) {
    if (auto* rect = Rect()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void DailyBanner::ShowInstruction(const std::string& message) {
    // Read before the move, or the tutorial's own height would be remembered: a ribbon at -560
    // goes to -365 here and returns to -560 in EndInstruction.
    previousY_ = AnchorY();
    instructionShown_ = true;
    SetAnchorY(DAILY_PUZZLE_TUTORIAL_BANNER_Y);
    Show(message);
}

void DailyBanner::EndInstruction() {
    if (!instructionShown_) return;
    instructionShown_ = false;
    SetAnchorY(previousY_);
    Hide();
}

}  // namespace daily
