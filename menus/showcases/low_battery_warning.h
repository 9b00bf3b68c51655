#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Canvas;
}

namespace menus {

// The low-battery window over the running scene: it goes by itself once the battery is no
// longer low or the charger is plugged in, or when the player closes it, and tells the
// application object whenever it goes.
class LowBatteryWarning : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;

    void CloseWindow();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The window's template (the application object's lowBatteryWarning): builds it into the world
// and answers its root.
engine::Object* BuildLowBatteryWarning(engine::World& world);

}  // namespace menus
