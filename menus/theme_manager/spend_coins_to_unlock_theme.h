#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine::ui {
class Label;
}

namespace menus {

class ThemeUIHandler;

// The theme manager's confirmation window ("Unlock Midnight for 400 coins?"), shared by every
// row: the row that opens it fills in the title and the price and names itself as the row
// to unlock. Its object is the window: active = shown.
class SpendCoinsToUnlockTheme : public engine::Component {
public:
    // Rich-text labels of the window (either may be absent).
    engine::ui::Label* productTitle = nullptr;
    engine::ui::Label* coinsPrice = nullptr;

    void SetProductTitle(const std::string& text);
    void SetCoinsPrice(const std::string& text);
    void SetThemeUIHandler(ThemeUIHandler* handler);
    // The row that opened the window; null before any did or once it is gone.
    ThemeUIHandler* themeUIHandler() const { return themeUIHandler_.get(); }

    // Bound to the confirm button: hides the window and has the row unlock its theme; the
    // coin sound plays when the coins were taken.
    void UnlockTheme();

private:
    engine::WeakRef<ThemeUIHandler> themeUIHandler_;
};

}  // namespace menus
