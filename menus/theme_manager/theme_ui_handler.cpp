/*
 * Runs one row of the theme list. Start reads the row's price and title once, and UpdateButtons
 * then shows either the unlock controls or the switch button, as the saved state says. A tap on a
 * locked row only checks the balance and opens the confirmation, which is handed a pointer to this
 * row; the coins are spent in UnlockThisTheme. Both steps use the price read in Start, so Start
 * has to run before them.
 */
#include "menus/theme_manager/theme_ui_handler.h"

#include "app/global_state.h"
#include "app/utilities.h"
#include "audio/sound_effects_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/sound_calls.h"
#include "menus/theme_manager/spend_coins_to_unlock_theme.h"

namespace themes {
class Theme;
}  // namespace themes

namespace menus {

using themes::Theme;

using app::GlobalState;
using app::Utilities;
using engine::render::Color;

namespace {

// The theme numbers the application object takes are bytes; a number past the list would
// wrap onto a real theme.
bool InThemeList(const GlobalState& g, std::uint32_t themeNumber) {
    // The number is unsigned, so one comparison covers the range, and an empty list refuses every
    // number. In a list of up to 256 themes, 256 is stopped here before the cast to a byte turns
    // it into 0.
    return themeNumber < g.themesList().size();
}

engine::Object* ObjectOf(engine::ui::Button* button) {
    return button ? &button->object() : nullptr;
}

}  // namespace

void ThemeUIHandler::Start() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // If the number finds no theme, price and title keep their defaults, 0 and empty, and the
    // labels show "0".
    if (const Theme* theme = g->themesList().Get(themeNumber)) {
        coinsPrice = theme->GetCoinsPrice(g->GetPersistentState());
        productTitle = theme->productName;
    }
    UpdateButtons();
    const std::string price = std::to_string(coinsPrice);
    if (coinsPriceText) coinsPriceText->SetText(price);
    if (coinsRequiredText) coinsRequiredText->SetText(price);
}

void ThemeUIHandler::UpdateButtons() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    const save::PersistentStateSaverV1& store = g->GetPersistentState();
    if (!store.IsThemeUnlocked(themeNumber)) {
        Utilities::DeactivateObject(ObjectOf(switchButton));
        Utilities::ActivateObject(unlockButtons);
        return;
    }
    Utilities::DeactivateObject(unlockButtons);
    Utilities::ActivateObject(ObjectOf(switchButton));
    const bool current = store.GetCurrentTheme() == themeNumber;
    // Equality means the two disagree: a current theme must not be pressable and any other must
    // be. The setter is therefore called on a change, not on every frame.
    if (switchButton && switchButton->interactable() == current)
        switchButton->SetInteractable(!current);
    if (!switchText) return;
    // Written only when it differs: the label's theme look may have been reapplied since.
    Color wanted = switchText->color();
    wanted.a = 1.0f;
    // The in-use look replaces the whole colour with white at alpha 0.25; the other look keeps the
    // label's own red, green and blue and only brings alpha back to 1.
    if (current) wanted = Color(1.0f, 1.0f, 1.0f, CURRENT_LABEL_ALPHA);
    if (switchText->color() != wanted) switchText->SetColor(wanted);
    const char* text = current ? IN_USE_TEXT : USE_TEXT;
    if (switchText->text() != text) switchText->SetText(text);
}

void ThemeUIHandler::SwitchToThisTheme() {
    GlobalState* g = GlobalState::instance;
    if (!g || !InThemeList(*g, themeNumber)) return;
    // A refused switch leaves the stored choice as it was. The store is written before
    // UpdateButtons, which reads the current theme back from it.
    if (!g->SetTheme(static_cast<std::uint8_t>(themeNumber))) return;
    g->GetPersistentState().SetCurrentTheme(themeNumber);
    presentation::PlayUIClick();
    UpdateButtons();
}

void ThemeUIHandler::TryToUnlockThisTheme() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // A balance equal to the price is enough: with a price of 100, 99 is refused and 100 goes on.
    if (g->GetRuns() < coinsPrice) {
        // Re-shown, so its appear animation plays again for every refused tap.
        if (notEnoughCoins) {
            notEnoughCoins->SetActive(false);
            notEnoughCoins->SetActive(true);
        }
        if (audio::SoundEffectsManager* effects = presentation::SoundEffects())
            effects->PlayUnallowedSoundEffect();
        return;
    }
    if (spendCoins) {
        spendCoins->SetProductTitle(productTitle);
        spendCoins->SetCoinsPrice(std::to_string(coinsPrice));
        // The confirmation gets its title, price and row before it is shown, so it does not open
        // with another row's data.
        spendCoins->SetThemeUIHandler(this);
        spendCoins->object().SetActive(true);
    }
    presentation::PlayUIClick();
}

bool ThemeUIHandler::UnlockThisTheme() {
    GlobalState* g = GlobalState::instance;
    if (!g || !InThemeList(*g, themeNumber)) return false;
    const bool unlocked =
        g->SpendCoinsAndUnlockTheme(static_cast<std::uint8_t>(themeNumber), coinsPrice);
    UpdateButtons();
    // Only an unlock that happened is reported.
    if (unlocked && g->analyticsManager) g->analyticsManager->ThemeUnlocked(themeNumber, true);
    return unlocked;
}

}  // namespace menus
