#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace presentation {

// A medal shown beside a group of levels or the minigames: one of three objects (bronze,
// silver, gold) is shown for the medal value, none for 0. Medals exist only while the
// application object's medal rule says so; otherwise ShowMedal leaves the display alone
// (the objects start hidden).
class MedalDisplay : public engine::Component {
public:
    engine::WeakRef<engine::Object> bronze, silver, gold;

    // 0 none, 1 bronze, 2 silver, 3 gold; anything else shows none.
    void ShowMedal(int medal);
    // The same without asking the application object (screens that decided already).
    void ShowMedalNow(int medal);
};

}  // namespace presentation
