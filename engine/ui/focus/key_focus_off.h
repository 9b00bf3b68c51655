#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

// While active, the focus navigator stays hidden and leaves the arrows, Return and Space to
// the scene (a minigame steering a paddle). Put it on any object of the scene. The scene's own
// windows (its pause modal, its end window) are listed in `windows`: while one of them is
// shown, the keys steer the focus over it again.
class KeyFocusOff : public Component {
  public:
    void AddWindow(Object* window);
    // Active and no listed window shown.
    bool Holds() const;

  private:
    std::vector<WeakRef<Object>> windows_;
};

}  // namespace engine::ui
