#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace menus {

class SpendCoinsToUnlockTheme;

// One row of the theme manager: the theme `themeNumber` (its number in the application's
// theme list). A locked theme shows its unlock controls and costs the coins still to pay
// towards it; an unlocked one shows its switch button, which cannot be pressed (and fades
// its label) while the theme is the stored current one. The buttons follow the store after
// every frame, so a switch made by another row shows here by the next frame.
//
// A row whose number is not in the theme list is a fault of the window's template: it
// switches to nothing and costs nothing.
class ThemeUIHandler : public engine::Component {
public:
    static constexpr float CURRENT_LABEL_ALPHA = 0.25f;
    static constexpr const char* USE_TEXT = "Use";
    static constexpr const char* IN_USE_TEXT = "In use";

    // Configured by the template (fields of the same window; any may be absent).
    std::uint32_t themeNumber = 0;
    engine::ui::Button* switchButton = nullptr;
    engine::ui::Label* switchText = nullptr;
    engine::Object* unlockButtons = nullptr;  // shown while the theme is locked
    engine::Object* notEnoughCoins = nullptr;
    SpendCoinsToUnlockTheme* spendCoins = nullptr;
    engine::ui::Label* coinsPriceText = nullptr;
    engine::ui::Label* coinsRequiredText = nullptr;

    // Taken when the row starts: the coins still to pay and the theme's display title.
    std::uint32_t coinsPrice = 0;
    std::string productTitle;

    // Bound to the switch button: makes this theme the current one and stores the choice
    // (written to the save file with the next save).
    void SwitchToThisTheme();
    // Bound to the unlock button: with too few coins, re-shows the not-enough-coins window
    // and plays the refusal; otherwise opens the confirmation for this row.
    void TryToUnlockThisTheme();
    // The confirmation's answer: pays, unlocks, switches and saves (all or nothing, by the
    // application object). True when the theme was unlocked.
    bool UnlockThisTheme();
    // Shows the controls that fit the theme's state now.
    void UpdateButtons();

protected:
    void Start() override;
    void LateUpdate() override { UpdateButtons(); }
};

}  // namespace menus
