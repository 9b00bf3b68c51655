/*
 * Fills in the confirmation window and passes a confirmed unlock to the row that opened it. The
 * row is held by weak reference, so if it is destroyed while the window is up, confirming merely
 * hides the window.
 */
#include "menus/theme_manager/spend_coins_to_unlock_theme.h"

#include "app/global_state.h"
#include "audio/sound_effects_manager.h"
#include "audio/theme_sounds.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/theme_manager/theme_ui_handler.h"

namespace menus {

void SpendCoinsToUnlockTheme::SetProductTitle(const std::string& text) {
    if (productTitle) productTitle->SetText(text);
}

void SpendCoinsToUnlockTheme::SetCoinsPrice(const std::string& text) {
    if (coinsPrice) coinsPrice->SetText(text);
}

void SpendCoinsToUnlockTheme::SetThemeUIHandler(ThemeUIHandler* handler) {
    // A null handler clears the reference, so the row named earlier can no longer be unlocked from
    // here.
    themeUIHandler_ = handler ? handler->Ref<ThemeUIHandler>() : engine::WeakRef<ThemeUIHandler>();
}

// The window hides before the outcome is known; a false result from the row then returns without
// the sound.
void SpendCoinsToUnlockTheme::UnlockTheme() {
    object().SetActive(false);
    ThemeUIHandler* row = themeUIHandler();
    if (!row || !row->UnlockThisTheme()) return;
    app::GlobalState* g = app::GlobalState::instance;
    const audio::ThemeSounds* sounds = g ? g->GetThemeSounds() : nullptr;
    if (sounds && g->soundEffectsManager)
        g->soundEffectsManager->PlaySoundEffect(sounds->coinCollect);
}

}  // namespace menus
