#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// Pointer events of an element as callbacks, for elements that are not controls (a piece in
// the inventory that starts a placement drag, a tutorial's touch area). Each event list
// answers the matching handler interface; an element with an EventTrigger takes its own
// drags, so a drag that starts on it does not scroll a view around it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    UiEvent<const PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag,
        onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& d) override { onPointerDown.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { onPointerUp.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override { onPointerClick.Invoke(d); }
    void OnBeginDrag(PointerEventData& d) override { onBeginDrag.Invoke(d); }
    void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
    void OnEndDrag(PointerEventData& d) override { onEndDrag.Invoke(d); }
};

}  // namespace engine::ui
