#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace menus {

class MainMenu;

// The three level groups as tabs under the navigation bar (one cup, two cups, jewel collect):
// the group on screen is marked, the others lead to their menus. Each tab carries a medal
// display and the two other groups a lock picture that nothing switches on.
inline constexpr float LEVEL_TABS_HEIGHT = 210.0f;

struct LevelTabs {
    engine::Object* oneCupMedal = nullptr;
    engine::Object* twoCupsMedal = nullptr;
    engine::Object* jewelCollectMedal = nullptr;
    engine::Object* twoCupsLock = nullptr;
    engine::Object* jewelPickupLock = nullptr;
};

// `current` is the group shown: 0 one cup, 1 two cups, 2 jewel collect. `top` is canvas units
// below the parent's top edge.
LevelTabs BuildLevelTabs(engine::World& world, engine::Object* parent, int current, float top,
                         MainMenu* menu);

}  // namespace menus
