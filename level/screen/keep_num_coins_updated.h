#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace level {

// A coin count label that follows the coin total: "x 1,234" when it starts and again in any
// frame in which the total differs from what it shows. Without an application object it
// shows nothing.
class KeepNumCoinsUpdated : public engine::Component {
public:
    // The count shown last.
    std::uint32_t numCoins = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(std::uint32_t coins);

    engine::ui::Label* text_ = nullptr;
};

}  // namespace level
