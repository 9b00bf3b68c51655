#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace menus {

// The theme showcase ("Menu.Showcase"): one locked theme between two scenes, with its icon,
// name, description and price, and the way to unlock it with coins there and then. It leaves
// through the application object's ExitShowcase at once when the theme is not showable.
class Showcase : public engine::Component {
public:
    engine::ui::Label* productTitle = nullptr;
    engine::ui::Label* productDescription = nullptr;
    engine::ui::Label* spendCoinsProductTitle = nullptr;
    engine::ui::Label* spendCoinsPrice = nullptr;
    engine::ui::Label* coinsPriceText = nullptr;
    engine::ui::Label* coinsRequiredText = nullptr;
    engine::ui::Image* productIcon = nullptr;
    engine::Object* blocker = nullptr;
    engine::Object* notEnoughCoins = nullptr;
    engine::Object* spendCoins = nullptr;
    engine::Object* spendCoinsWindow = nullptr;

    void NoThanksClicked();
    void InitiateCoinPurchase();
    void CloseSpendCoinsWindow();
    void CloseNotEnoughCoinsWindow();
    void SpendCoinsAndUnlock();

    std::uint32_t themeToShowcase() const { return themeToShowcase_; }
    std::uint32_t coinsPrice() const { return coinsPrice_; }
    bool IsLeaving() const { return leaving_; }

protected:
    void Start() override;

private:
    void Leave();

    std::uint32_t themeToShowcase_ = 0;
    std::uint32_t coinsPrice_ = 0;
    bool leaving_ = false;
};

}  // namespace menus
