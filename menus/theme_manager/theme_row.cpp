// One row of the theme manager: a panel with the theme's preview card on the left (its own
// backdrop colour, icon and a strip of its palette), its name and description on the right
// and, below them, the switch button or, while the theme is locked, the unlock controls (a
// veil with a lock and the price over the preview, and an unlock button with the price).
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"
#include "menus/theme_manager/spend_coins_to_unlock_theme.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_manager_parts.h"
#include "menus/theme_manager/theme_preview.h"
#include "menus/theme_manager/theme_ui_handler.h"
#include "themes/theme.h"

namespace menus {

using themes::Theme;

namespace {

constexpr float PREVIEW_SIZE = 470.0f;
constexpr float PREVIEW_INSET = 45.0f;   // from the row's left edge
constexpr float PREVIEW_BORDER = 24.0f;  // the inset panel's frame around the swatch
constexpr float TEXT_LEFT = PREVIEW_INSET * 2 + PREVIEW_SIZE;
constexpr float TEXT_WIDTH = THEME_ROW_SIZE.x - TEXT_LEFT - PREVIEW_INSET;
constexpr Vec2 BUTTON_SIZE{440.0f, 170.0f};
// Palette entries shown on a preview's strip, by their place in a theme's colour list:
// primary, secondary, accent, positive and coin.
constexpr std::array<int, 5> STRIP_COLORS = {0, 1, 2, 6, 8};
constexpr int BACKGROUND_COLOR = 3;
constexpr float CHIP_SIZE = 62.0f;
constexpr float CHIP_GAP = 14.0f;

// The preview card, drawn from the row's theme whatever theme is current: the inset frame is
// the current theme's, everything inside it the row's.
void BuildPreview(engine::World& world, Object* row, const Theme& theme) {
    ui::Image* frame =
        kit::Panel(world, "Preview", row, {PREVIEW_SIZE, PREVIEW_SIZE}, "UI.Panel.Inset");
    kit::Place(frame->rectTransform(), {0, 0.5f}, {0, 0.5f}, {PREVIEW_INSET, 0},
               {PREVIEW_SIZE, PREVIEW_SIZE});
    Object* card = &frame->object();
    ui::Image* backdrop =
        ui::CreateImage(world, "Backdrop", card, {}, theme.GetColor(BACKGROUND_COLOR));
    backdrop->SetRaycastTarget(false);
    backdrop->rectTransform().Stretch(PREVIEW_BORDER, PREVIEW_BORDER, PREVIEW_BORDER,
                                      PREVIEW_BORDER);

    ui::Image* icon =
        ui::CreateImage(world, "Icon", &backdrop->object(), {280, 280}, Color::White());
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    icon->rectTransform().SetAnchoredPosition({0, 40});
    auto* preview = card->AddComponent<ThemePreview>();
    preview->themeNumber = theme.themeNumber;
    preview->icon = icon;

    const float stripWidth = CHIP_SIZE * STRIP_COLORS.size() + CHIP_GAP * (STRIP_COLORS.size() - 1);
    for (std::size_t i = 0; i < STRIP_COLORS.size(); ++i) {
        ui::Image* chip = ui::CreateImage(world, "Swatch", &backdrop->object(),
                                          {CHIP_SIZE, CHIP_SIZE}, theme.GetColor(STRIP_COLORS[i]));
        chip->SetRaycastTarget(false);
        const float x = -stripWidth * 0.5f + CHIP_SIZE * 0.5f + (CHIP_SIZE + CHIP_GAP) * i;
        kit::Place(chip->rectTransform(), {0.5f, 0}, {0.5f, 0}, {x, 30}, {CHIP_SIZE, CHIP_SIZE});
    }
}

// Where the switch and unlock buttons sit: the row's lower right corner.
void PlaceButton(ui::Button* button) {
    kit::Place(*button, {1, 0}, {1, 0}, {-PREVIEW_INSET, PREVIEW_INSET}, BUTTON_SIZE);
}

ui::Label* CaptionOf(ui::Button* button) {
    Object* text = button->object().Find("Text");
    return text ? text->GetComponent<ui::Label>() : nullptr;
}

void BuildUnlockControls(engine::World& world, Object* row, ThemeUIHandler* handler) {
    ui::RectTransform* group = ui::CreateUiObject(world, "Unlock", row);
    group->Stretch();
    handler->unlockButtons = &group->object();

    // The veil over the preview says "locked" before any text is read.
    const float veilSize = PREVIEW_SIZE - PREVIEW_BORDER * 2;
    ui::Image* veil = ui::CreateImage(world, "LockVeil", &group->object(), {veilSize, veilSize},
                                      Color(0.0f, 0.0f, 0.0f, 0.5f));
    veil->SetRaycastTarget(false);
    kit::Place(veil->rectTransform(), {0, 0.5f}, {0.5f, 0.5f},
               {PREVIEW_INSET + PREVIEW_SIZE * 0.5f, 0}, {veilSize, veilSize});
    kit::Picture(world, "Lock", &veil->object(), {170, 170}, "UI.Icon.Lock")
        ->rectTransform()
        .SetAnchoredPosition({0, 70});
    handler->coinsRequiredText =
        menus::Counter(world, "CoinsRequired", &veil->object(), {300, 110}, "UI.Icon.Coin");
    handler->coinsRequiredText->object()
        .parent()
        ->GetComponent<ui::RectTransform>()
        ->SetAnchoredPosition({20, -70});

    kit::ButtonStyle style;
    style.icon = "UI.Icon.Coin";
    style.iconSize = 104;
    style.iconOffset = {-BUTTON_SIZE.x * 0.5f + 90, 6};
    style.textInset = {150, 40};
    style.fontSize = 68;
    ui::Button* unlock = kit::MakeButton(world, "UnlockButton", &group->object(), BUTTON_SIZE, "0",
                                         style, [handler] { handler->TryToUnlockThisTheme(); });
    PlaceButton(unlock);
    handler->coinsPriceText = CaptionOf(unlock);
}

}  // namespace

ThemeUIHandler* BuildThemeRow(engine::World& world, Object* content, const Theme& theme, float top,
                              const ThemeManager& manager) {
    ui::Image* panel =
        kit::Panel(world, "Theme." + theme.themeName, content, THEME_ROW_SIZE, "UI.Panel");
    kit::Place(panel->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -top}, THEME_ROW_SIZE);
    Object* row = &panel->object();
    auto* handler = row->AddComponent<ThemeUIHandler>();
    handler->themeNumber = theme.themeNumber;
    handler->notEnoughCoins = manager.notEnoughCoins;
    handler->spendCoins =
        manager.spendCoins ? manager.spendCoins->GetComponent<SpendCoinsToUnlockTheme>() : nullptr;

    BuildPreview(world, row, theme);
    ui::Label* name = kit::Text(world, "Name", row, {TEXT_WIDTH, 130}, theme.productName, 92,
                                kit::Look::Title, {}, ui::TextAnchor::MiddleLeft);
    kit::Place(name->rectTransform(), {0, 1}, {0, 1}, {TEXT_LEFT, -45}, {TEXT_WIDTH, 130});
    ui::Label* text =
        kit::Text(world, "Description", row, {TEXT_WIDTH, 200}, theme.productDescription, 46,
                  kit::Look::OnPanel, {}, ui::TextAnchor::UpperLeft, true);
    kit::Place(text->rectTransform(), {0, 1}, {0, 1}, {TEXT_LEFT, -185}, {TEXT_WIDTH, 200});

    kit::ButtonStyle style;
    style.fontSize = 68;
    ui::Button* use = kit::MakeButton(world, "Switch", row, BUTTON_SIZE, ThemeUIHandler::USE_TEXT,
                                      style, [handler] { handler->SwitchToThisTheme(); });
    PlaceButton(use);
    handler->switchButton = use;
    handler->switchText = CaptionOf(use);
    BuildUnlockControls(world, row, handler);
    return handler;
}

}  // namespace menus
