// The theme manager's two shared windows: "not enough coins" and the unlock confirmation.
// Each is a window over a dim layer that takes every touch meant for the rows beneath; the
// dim layer is the object shown and hidden, and the window pops up each time it is shown.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"
#include "menus/theme_manager/spend_coins_to_unlock_theme.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_manager_parts.h"
#include "menus/theme_manager/theme_manager_window.h"

namespace menus {

namespace {

// Returns the window; its parent, the dim layer, starts hidden. The dim layer is a canvas of
// its own, drawn and touched above the rows.
Object* SharedWindow(engine::World& world, const char* name, Object* root, Vec2 size) {
    ui::Image* window = kit::Modal(world, name, root, size, 0.6f);
    Object* shade = window->object().parent();
    auto* layer = shade->AddComponent<ui::Canvas>();
    layer->SetSortingLayerName("Modals");
    layer->SetSortingOrder(THEME_MANAGER_SORTING_ORDER + 1);
    shade->SetActive(false);
    return &window->object();
}

kit::ButtonStyle Style(const char* sprite) {
    kit::ButtonStyle style;
    style.sprite = sprite;
    style.hasDisabled = false;
    style.fontSize = 68;
    return style;
}

}  // namespace

void BuildNotEnoughCoinsWindow(engine::World& world, Object* root, ThemeManager& manager) {
    Object* window = SharedWindow(world, "NotEnoughCoins", root, {1100, 880});
    manager.notEnoughCoins = window->parent();
    kit::Text(world, "Title", window, {960, 170}, "Not enough coins", 96, kit::Look::Title,
              {0, 270});
    kit::Picture(world, "Coin", window, {210, 210}, "UI.Coin.Big")
        ->rectTransform()
        .SetAnchoredPosition({0, 80});
    kit::Text(world, "Text", window, {900, 180},
              "Complete levels and play minigames to earn more coins.", 56, kit::Look::OnPanel,
              {0, -120}, ui::TextAnchor::MiddleCenter, true);
    ThemeManager* m = &manager;
    kit::WindowButton(world, "OK", window, {0, -300}, "OK", Style("UI.Button.Medium"),
                      [m] { m->CloseNotEnoughCoinsWindow(); });
}

void BuildSpendCoinsWindow(engine::World& world, Object* root, ThemeManager& manager) {
    Object* window = SharedWindow(world, "SpendCoins", root, {1100, 860});
    manager.spendCoins = window->parent();
    auto* confirm = manager.spendCoins->AddComponent<SpendCoinsToUnlockTheme>();
    kit::Text(world, "Title", window, {960, 170}, "Unlock theme?", 96, kit::Look::Title, {0, 270});
    confirm->productTitle =
        kit::Text(world, "ProductTitle", window, {960, 130}, "", 84, kit::Look::OnPanel, {0, 120});
    confirm->coinsPrice = menus::Counter(world, "CoinsPrice", window, {420, 140}, "UI.Icon.Coin");
    confirm->coinsPrice->object().parent()->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {30, -40});
    ThemeManager* m = &manager;
    kit::WindowButton(world, "Cancel", window, {-240, -250}, "Cancel", Style("UI.Button.Alt"),
                      [m] { m->CloseSpendCoinsWindow(); });
    kit::WindowButton(world, "Confirm", window, {240, -250}, "Unlock", Style("UI.Button.Medium"),
                      [confirm] { confirm->UnlockTheme(); });
}

}  // namespace menus
