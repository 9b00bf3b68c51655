/*
 * Fills in the offer of one locked theme and carries a coin purchase from the first press to the
 * unlock. Start stores the theme's number and price, which the later steps reuse:
 * InitiateCoinPurchase checks the balance and opens the confirmation, and SpendCoinsAndUnlock
 * pays. Refusing, confirming or having no showable theme all end in Leave, which calls
 * ExitShowcase at most once.
 */
#include "menus/showcases/showcase.h"

#include <string>

#include "app/global_state.h"
#include "audio/sound_effects_manager.h"
#include "audio/theme_sounds.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/sound_calls.h"
#include "themes/theme.h"

namespace menus {

namespace {

void SetText(engine::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// SetActive(true) alone changes nothing on an object that is already active; switching it off
// first makes a repeated press activate it anew.
void Reshow(engine::Object* o) {
    if (!o) return;
    o->SetActive(false);
    o->SetActive(true);
}

}  // namespace

void Showcase::Start() {
    presentation::StopMusic();
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return;
    themeToShowcase_ = g->GetThemeToShowcase();
    const themes::ThemeList& themes = g->themesList();
    auto& store = g->GetPersistentState();
    // Number 0 is never offered and an unlocked theme needs no offer. In a list of 5 themes only 1
    // to 4 can pass.
    if (themeToShowcase_ == 0 || themeToShowcase_ >= themes.size() || store.IsThemeUnlocked(themeToShowcase_)) {
        Leave();
        return;
    }
    const themes::Theme* theme = themes.Get(themeToShowcase_);
    if (!theme) {
        Leave();
        return;
    }
    SetText(productTitle, theme->productName);
    SetText(spendCoinsProductTitle, theme->productName);
    SetText(productDescription, theme->productDescription);
    // One stored price serves the labels, the balance check and the payment, so the player is
    // charged what was shown.
    coinsPrice_ = theme->GetCoinsPrice(store);
    const std::string price = app::GlobalState::FormatNumber(coinsPrice_);
    SetText(coinsPriceText, price);
    SetText(coinsRequiredText, price);
    SetText(spendCoinsPrice, price);
    if (g->analyticsManager) g->analyticsManager->Showcase(5);
}

void Showcase::NoThanksClicked() {
    presentation::PlayUIClick();
    Leave();
}

void Showcase::InitiateCoinPurchase() {
    app::GlobalState* g = app::GlobalState::instance;
    // A balance equal to the price is enough: 500 runs open the confirmation for a price of 500.
    if (!g || g->GetRuns() < coinsPrice_) {
        Reshow(notEnoughCoins);
        if (audio::SoundEffectsManager* effects = presentation::SoundEffects())
            effects->PlayUnallowedSoundEffect();
        return;
    }
    if (spendCoins) spendCoins->SetActive(true);
    presentation::PlayUIClick();
}

void Showcase::CloseSpendCoinsWindow() {
    presentation::PlayUIClick();
    if (spendCoins) spendCoins->SetActive(false);
}

void Showcase::CloseNotEnoughCoinsWindow() {
    presentation::PlayUIClick();
    if (notEnoughCoins) notEnoughCoins->SetActive(false);
}

void Showcase::SpendCoinsAndUnlock() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return;
    bool unlocked = g->SpendCoinsAndUnlockTheme(static_cast<std::uint8_t>(themeToShowcase_), coinsPrice_);
    if (unlocked) {
        if (spendCoinsWindow) spendCoinsWindow->SetActive(false);
        const audio::ThemeSounds* sounds = g->GetThemeSounds();
        if (sounds && g->soundEffectsManager) g->soundEffectsManager->PlaySoundEffect(sounds->coinCollect);
    }
    Leave();
    // Only an unlock that happened is reported.
    if (unlocked && g->analyticsManager) g->analyticsManager->ThemeUnlocked(themeToShowcase_, true);
}

void Showcase::Leave() {
    if (leaving_) return;
    // Set before the exit call, so further presses while the screen is going do not start a second
    // exit.
    leaving_ = true;
    if (blocker) blocker->SetActive(true);
    if (app::GlobalState* g = app::GlobalState::instance) g->ExitShowcase();
}

}  // namespace menus
