// The theme manager's two shared windows: "not enough coins" and the unlock confirmation.
// Each is a window over a dim layer that takes every touch meant for the rows beneath; the
// dim layer is the object shown and hidden, and the window pops up each time it is shown.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_kit.h"
#include "themes/manager/spend_coins_to_unlock_theme.h"
#include "themes/manager/theme_manager.h"
#include "themes/manager/theme_manager_parts.h"
#include "themes/manager/theme_manager_window.h"

namespace themes {

namespace {

constexpr Vec2 BUTTON_SIZE{420.0f, 170.0f};

// Returns the window; its parent, the dim layer, starts hidden. The dim layer is a canvas of
// its own, drawn and touched above the rows.
Object* SharedWindow(engine::World& world, const char* name, Object* root, Vec2 size) {
    ui::Image* shade = ui::CreateImage(world, name, root, {}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    kit::Fill(shade->rectTransform());
    auto* layer = shade->object().AddComponent<ui::Canvas>();
    layer->SetSortingLayerName("Modals");
    layer->SetSortingOrder(THEME_MANAGER_SORTING_ORDER + 1);
    ui::Image* window = kit::Picture(world, "Window", &shade->object(), size, "UI.Window", true);
    window->SetRaycastTarget(true);
    auto* appear = window->object().AddComponent<engine::anim::Animator>();
    appear->SetUnscaledTime(true);  // the window may lie over a paused minigame
    engine::anim::BuildAppear(*appear);
    shade->object().SetActive(false);
    return &window->object();
}

ui::Label* Heading(engine::World& world, Object* window, const std::string& text, float y) {
    ui::Label* title = kit::Text(world, "Title", window, {960, 170}, text, 96, kit::Look::Title);
    title->rectTransform().SetAnchoredPosition({0, y});
    return title;
}

void AddButton(engine::World& world, const char* name, Object* window, const std::string& caption,
               const char* sprite, Vec2 at, std::function<void()> onClick) {
    kit::ButtonStyle style;
    style.sprite = sprite;
    style.hasDisabled = false;
    style.fontSize = 68;
    ui::Button* button =
        kit::MakeButton(world, name, window, BUTTON_SIZE, caption, style, std::move(onClick));
    button->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
}

}  // namespace

void BuildNotEnoughCoinsWindow(engine::World& world, Object* root, ThemeManager& manager) {
    Object* window = SharedWindow(world, "NotEnoughCoins", root, {1100, 880});
    manager.notEnoughCoins = window->parent();
    Heading(world, window, "Not enough coins", 270);
    kit::Picture(world, "Coin", window, {210, 210}, "UI.Coin.Big")
        ->rectTransform()
        .SetAnchoredPosition({0, 80});
    ui::Label* text = kit::Text(world, "Text", window, {900, 180},
                                "Complete levels and play minigames to earn more coins.", 56,
                                kit::Look::OnPanel, ui::TextAnchor::MiddleCenter, true);
    text->rectTransform().SetAnchoredPosition({0, -120});
    ThemeManager* m = &manager;
    AddButton(world, "OK", window, "OK", "UI.Button.Medium", {0, -300},
              [m] { m->CloseNotEnoughCoinsWindow(); });
}

void BuildSpendCoinsWindow(engine::World& world, Object* root, ThemeManager& manager) {
    Object* window = SharedWindow(world, "SpendCoins", root, {1100, 860});
    manager.spendCoins = window->parent();
    auto* confirm = manager.spendCoins->AddComponent<SpendCoinsToUnlockTheme>();
    Heading(world, window, "Unlock theme?", 270);
    confirm->productTitle =
        kit::Text(world, "ProductTitle", window, {960, 130}, "", 84, kit::Look::OnPanel);
    confirm->productTitle->rectTransform().SetAnchoredPosition({0, 120});
    confirm->coinsPrice = kit::Counter(world, "CoinsPrice", window, {420, 140}, "UI.Icon.Coin");
    confirm->coinsPrice->object().parent()->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {30, -40});
    ThemeManager* m = &manager;
    AddButton(world, "Cancel", window, "Cancel", "UI.Button.Alt", {-240, -250},
              [m] { m->CloseSpendCoinsWindow(); });
    AddButton(world, "Confirm", window, "Unlock", "UI.Button.Medium", {240, -250},
              [confirm] { confirm->UnlockTheme(); });
}

}  // namespace themes
