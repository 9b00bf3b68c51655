#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

// A viewport showing part of a larger content rectangle, moved by dragging.
//
// The content is a RectTransform below the viewport (the scroll view's own rectangle unless
// another is set); the content offset is the content's anchoredPosition, readable and
// settable. Dragging anywhere over the view moves the content with the finger along the
// enabled axes — also when the drag starts on a button inside it: the button lets go and does
// not click. After release the content keeps its speed, slowing by decelerationRate per
// second (inertia). Pulled past an edge it follows the finger with growing resistance and
// springs back within about `elasticity` seconds (Elastic); Clamped stops at the edges;
// Unrestricted has none.
//
// The viewport gets a RectMask, so content is clipped to it and hidden content takes no
// touches. Drags on gaps between items need a graphic that takes touches on the scroll view
// or the viewport (a transparent Image does). Time is unscaled: menus scroll while paused.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void SetContent(RectTransform* content);
    RectTransform* content() const { return content_.get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform* viewport() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool h) { horizontal_ = h; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool i) { inertia_ = i; }
    // The share of the speed left after one second of coasting.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }

    // The content's anchoredPosition (canvas units). Setting it stops any coasting; it is
    // kept inside the edges on the next frame unless the movement is unrestricted.
    Vec2 contentOffset() const;
    void SetContentOffset(Vec2 offset);
    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0..1 on each axis: 0 at the left / bottom end of the content, 1 at the right / top end
    // (a vertical list starts at 1, its top). 0.5 when the content fits inside the view.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);

    // Runs with the normalised position whenever the content moved this frame.
    UiEvent<Vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // The content's and the viewport's rectangles in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move (along enabled axes) to be back within the edges, were
    // it moved by delta first.
    Vec2 EdgeOffset(Vec2 delta) const;
    Vec2 ToContentParent(Vec2 screen) const;
    void SetPosition(Vec2 position);

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
