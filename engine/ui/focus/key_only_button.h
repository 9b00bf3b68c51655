#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

// A button for the keyboard focus alone, put on an element that fingers already use in their
// own way (an inventory slot a finger drags pieces out of): the focus can land on it and
// Return presses it, while a tap on it clicks nothing and leaves the element's look alone (no
// pressed tint).
class KeyOnlyButton : public Button {
  public:
    void OnPointerClick(PointerEventData& data) override;

  protected:
    void Awake() override;
};

}  // namespace engine::ui
