#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Canvas;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace menus {

// The theme manager window, laid over whatever screen opened it: GlobalState::ShowThemeManager
// builds it from its template, one at a time. When it starts it lays out its top spacer and
// bar below the display cut-out and reports the visit; when it goes away, however that
// happens (its close button, or the scene beneath being unloaded with it), it tells the
// application object, which gives the back key back to the screen underneath and lets that
// screen refresh its coin counts.
//
// The fields are objects of the window, set by the template; any may be absent.
class ThemeManager : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* topSpacer = nullptr;
    engine::ui::RectTransform* navBarContainer = nullptr;
    engine::ui::RectTransform* navBar = nullptr;
    // Stretches over the window below the bar; its top offset is set when the window starts.
    engine::ui::RectTransform* contentSpacer = nullptr;
    // Holds the theme rows (the content of their scroll view).
    engine::ui::RectTransform* themeContent = nullptr;
    // The shared windows: coins do not suffice; confirm an unlock.
    engine::Object* notEnoughCoins = nullptr;
    engine::Object* spendCoins = nullptr;
    // Reward pieces a window template may carry; they stay hidden while the window is open.
    engine::Object* coinBonusAnimation = nullptr;
    engine::Object* rewardToBeEarnedContent = nullptr;
    engine::Object* rewardEarnedContent = nullptr;
    // The coin total in the bar ("x 1,250"), rewritten in any frame the total changed.
    engine::ui::Label* numCoins = nullptr;

    // Bound to buttons; each plays the click. Closing destroys the window at the end of the
    // frame; cancelling the confirmation only hides it.
    void CloseWindow();
    void CloseNotEnoughCoinsWindow();
    void CloseSpendCoinsWindow();

    // How far below the window's top edge the rows begin (canvas units), as laid out.
    float ContentOffset() const { return contentOffset_; }

protected:
    // Created: the rows start scrolled to the top.
    void Awake() override;
    void Start() override;
    void LateUpdate() override { ShowCoins(); }
    void OnDestroy() override;

private:
    void ShowCoins();

    float contentOffset_ = 0.0f;
    std::int64_t coinsShown_ = -1;
};

}  // namespace menus
