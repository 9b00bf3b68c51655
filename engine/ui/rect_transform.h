#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::ui {

// The rectangle of a UI element and how it follows its parent's rectangle.
//
// Units are canvas units (the 1440 × 2560 reference screen), y up. Anchors are fractions of
// the parent's rectangle (0,0 its bottom-left corner, 1,1 its top-right); the element's
// corners sit at the anchor points plus offsetMin (lower-left) and offsetMax (upper-right).
// The pivot (fractions of the element's own rectangle) is the point the element scales and
// turns about; it is the origin of the object's local space and its Transform's position.
//
// Stored as anchors, pivot, anchoredPosition (the pivot's offset from the anchor reference
// point, i.e. the anchor box interpolated by the pivot) and sizeDelta (the element's size
// minus the anchor box's size); offsets are derived from those and can be set too.
//
// The element drives its object's local position (x, y; z is left alone) from the parent's
// rectangle; the Transform's scale and rotation stay free, so tweens scale and turn UI about
// the pivot. A change here lays out this element and every RectTransform below it at once;
// the canvas lays out its whole tree again before input is routed and before it draws, which
// picks up re-parenting and screen resizes. An element whose parent has no RectTransform
// treats the parent as a zero-size rectangle at its origin.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 offsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
    Vec2 offsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Moves one edge pair, keeping the other corner where it is.
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the element's size along an axis, keeping its anchors and its pivot in place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Convenience for building screens: anchors, pivot, position and size in one call.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Fills the parent, inset by the given margins (canvas units).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The element's rectangle in its own local space (origin at the pivot), canvas units.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Corners in screen pixels (the game area, origin bottom-left, y up), through the whole
    // transform chain: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 (&corners)[4]) const;
    // The axis-aligned screen-pixel rectangle around the corners.
    Rect ScreenRect() const;
    // Whether a screen-pixel point falls inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen-pixel point in this element's local space (canvas units from the pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;

    // The parent's RectTransform, or null.
    RectTransform* parentRect() const;

    // Places this element from its parent's rectangle, then every RectTransform below it.
    void ApplyLayout();
    // The same with the parent's rectangle known (the canvas's top-down pass).
    void ApplyLayout(const Rect& parentRect);

    // A canvas root keeps its Transform itself (screen placement and scale); the layout then
    // leaves its local position alone.
    void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
    bool drivenByCanvas() const { return drivenByCanvas_; }

  protected:
    void Awake() override { ApplyLayout(); }

  private:
    static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    Rect ParentRectOrEmpty() const;
    void LayoutChildren(const Rect& ownRect);
    static void LayoutObject(Object& object, const Rect& parentRect);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    bool drivenByCanvas_ = false;
};

}  // namespace engine::ui
