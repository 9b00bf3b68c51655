/*
 * Keeps UI elements placed relative to their parents' rectangles. Every setter stores its values
 * and then calls ApplyLayout, which finds the parent's rectangle, sets the object's local position
 * to the pivot point and passes its own rectangle down through LayoutChildren and LayoutObject.
 * Sizes are not stored: rect() works them out from the anchors and sizeDelta by climbing the
 * parents. The screen queries take that local rectangle through the object's transform.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine::ui {

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyLayout();
}

// Both anchors are stored before the single layout, so children are never laid out against a
// half-changed box.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

// The anchored position is kept, so the rectangle shifts: with the anchors together and a width of
// 100, going from pivot x 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

// Moving the lower-left corner by d grows the size by -d; the pivot moves by the share of d
// that lies on its far side, so the upper-right corner stays put.
void RectTransform::SetOffsetMin(Vec2 v) {
    // Read the old offset before changing the fields it is derived from. With size 100, pivot 0.5
    // and position 0, moving the offset from -50 to -30 gives d = 20, size 80 and position 10, so
    // the far edge stays at 50.
    Vec2 d = v - offsetMin();
    sizeDelta_ = sizeDelta_ - d;
    anchoredPosition_ = anchoredPosition_ + Scale(d, Vec2{1, 1} - pivot_);
    ApplyLayout();
}

// The mirror of SetOffsetMin: with pivot 0.25 and d = 40 the size grows by 40 and the pivot moves
// by 10, leaving the lower-left corner in place.
void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ = sizeDelta_ + d;
    anchoredPosition_ = anchoredPosition_ + Scale(d, pivot_);
    ApplyLayout();
}

// Stores the difference from the anchor span: in a parent 1000 wide with anchors 0 and 1, a size
// of 300 is kept as -700. The size therefore follows later changes of the parent.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRectOrEmpty();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    ApplyLayout();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyLayout();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // With zero-size-delta anchors the offsets are the inset corners; solve for the stored pair.
    Vec2 offMin{left, bottom}, offMax{-right, -top};
    // Margins of 10 left and 30 right with pivot 0.5 give a size delta of -40 and a position of 10
    // - 20 = -10.
    sizeDelta_ = offMax - offMin;
    anchoredPosition_ = offMin + Scale(sizeDelta_, pivot_);
    ApplyLayout();
}

// Looks at the direct parent only; a plain object in between gives null, even if an element sits
// above it.
RectTransform* RectTransform::parentRect() const {
    Object* p = object().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

// For a canvas root sizeDelta is the whole size, which also ends the climb. The origin is the
// pivot: width 200 with pivot 0.25 runs from -50 to 150.
Rect RectTransform::rect() const {
    Vec2 size = sizeDelta_;
    if (!drivenByCanvas_) {
        Rect parent = ParentRectOrEmpty();
        size = size + Vec2{parent.width * (anchorMax_.x - anchorMin_.x),
                           parent.height * (anchorMax_.y - anchorMin_.y)};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
    Rect r = rect();
    const Affine2& m = transform().LocalToWorld();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.yMax()});
    corners[2] = m.Apply({r.xMax(), r.yMax()});
    corners[3] = m.Apply({r.xMax(), r.y});
}

Rect RectTransform::ScreenRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return transform().InverseTransformPoint(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // A collapsed transform (scale 0 mid-animation) contains nothing.
    if (transform().LocalToWorld().Determinant() == 0.0f) return false;
    return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::ApplyLayout() {
    if (drivenByCanvas_) {
        LayoutChildren(rect());
        return;
    }
    ApplyLayout(ParentRectOrEmpty());
}

void RectTransform::ApplyLayout(const Rect& parent) {
    if (drivenByCanvas_) {
        LayoutChildren(rect());
        return;
    }
    // The parent's rectangle is in its own local space, the space the child's position is in. For
    // x from -500 and width 1000, anchors 0.25 and 0.75 land on -250 and 250.
    Vec2 aMin{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    Vec2 aMax{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    Vec2 box = aMax - aMin;
    Vec2 size = box + sizeDelta_;
    Vec2 pivotAt = aMin + Scale(box, pivot_) + anchoredPosition_;
    // An unchanged position is not written again, but the children are still laid out, since the
    // size may have changed.
    Vec3 local = transform().localPosition();
    if (local.x != pivotAt.x || local.y != pivotAt.y)
        transform().SetLocalPosition({pivotAt, local.z});
    // Passing the size just worked out saves each child a climb back up to the root.
    LayoutChildren({-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y});
}

void RectTransform::LayoutChildren(const Rect& ownRect) {
    for (Object* child : object().children()) LayoutObject(*child, ownRect);
}

// A plain object in between still carries UI below it: those elements treat it as an empty
// rectangle at its origin.
void RectTransform::LayoutObject(Object& object, const Rect& parentRect) {
    // The element lays out its own children, so the walk stops here.
    if (auto* rt = object.GetComponent<RectTransform>()) {
        rt->ApplyLayout(parentRect);
        return;
    }
    for (Object* child : object.children()) LayoutObject(*child, Rect{});
}

}  // namespace engine::ui
