#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace level {

// Takes the drag of a gesture that starts on its UI element and does nothing with it, so the
// gesture reaches no other drag handler (a panel over the board that must not scroll it).
class IgnoreDrag : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
public:
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}
};

}  // namespace level
