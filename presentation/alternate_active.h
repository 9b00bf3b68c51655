#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace presentation {

// Shows one of `objects` at a time, each for `displayTime` seconds of game time, in list
// order and round again (hints that take turns). The first one shown is the first in the
// list; with a single object it simply stays shown.
class AlternateActive : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::Object>> objects;
    float displayTime = 2.0f;

    int activeIndex = 0;
    float timer = 0.0f;

    void AddObject(engine::Object* object);
    // Moves on to the next object now.
    void ShowNext();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace presentation
