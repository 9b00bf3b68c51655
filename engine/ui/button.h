#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

// A control that answers a tap: onClick runs when a finger goes down and lifts over the
// button while it is interactable, and not when the touch turned into a drag of something
// around it (a scroll view) or slid off before lifting.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
