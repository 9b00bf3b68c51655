/*
 * Turns presses and drags into a value and the value into the anchors of two optional rectangles.
 * A pointer position becomes a fraction of the track in UpdateFromPointer, then a value in
 * SetNormalizedValue, and reaches Set, which stores it, redraws and notifies last. Range and
 * rounding changes go through Set too, while direction and rectangle changes only redraw. A press
 * leaves grabOffset_ behind for the drags that follow it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    bool changed = v != value_;
    value_ = v;
    // Reads value_, so it runs after the store; listeners run last and find both value and anchors
    // up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backward one works: from 10 to 0, the value 2.5 gives
    // -7.5 / -10 = 0.75.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * n);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill ? fill->Ref<RectTransform>() : WeakRef<RectTransform>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle ? handle->Ref<RectTransform>() : WeakRef<RectTransform>();
    UpdateVisuals();
}

RectTransform* Slider::Track() {
    if (RectTransform* h = handle_.get()) {
        if (RectTransform* p = h->parentRect()) return p;
    }
    if (RectTransform* f = fill_.get()) {
        if (RectTransform* p = f->parentRect()) return p;
    }
    // Can still be null, so callers check the result.
    return GetComponent<RectTransform>();
}

void Slider::UpdateFromPointer(Vec2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    Rect r = track->rect();
    float length = horizontal() ? r.width : r.height;
    if (length <= 0.0f) return;
    Vec2 local = track->ScreenToLocal(screen);
    float along = horizontal() ? (local.x - r.x) : (local.y - r.y);
    // With r.x -100, length 200, local.x 50 and no grab offset, 150 / 200 gives 0.75; a reversed
    // slider turns that into 0.25.
    float n = std::clamp((along - grabOffset_) / length, 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Clears the offset of an earlier grab, which would otherwise shift a press on the bare track.
    grabOffset_ = 0.0f;
    RectTransform* handle = handle_.get();
    RectTransform* track = Track();
    if (handle && track && handle->ContainsScreenPoint(data.position)) {
        // Grabbing the handle: keep the finger where it holds it.
        Rect hr = handle->rect();
        // Both points are taken into track space, so that their difference can be subtracted from
        // a track position in UpdateFromPointer. Held 6 units past its centre, the handle stays 6
        // units behind the finger.
        Vec2 centre = track->ScreenToLocal(handle->transform().TransformPoint(hr.center()));
        Vec2 finger = track->ScreenToLocal(data.position);
        grabOffset_ = horizontal() ? finger.x - centre.x : finger.y - centre.y;
        return;
    }
    UpdateFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // Reversed sliders grow from the far end: a normalised 0.25 becomes 0.75, the fill spans 0.75
    // to 1 and the handle sits at 0.75. Across the axis the anchors stay at 0 and 1.
    if (reversed()) n = 1.0f - n;
    int axis = horizontal() ? 0 : 1;
    auto along = [axis](Vec2 v, float a) {
        if (axis == 0)
            v.x = a;
        else
            v.y = a;
        return v;
    };
    if (RectTransform* fill = fill_.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        if (reversed()) {
            mn = along(mn, n);
        } else {
            mx = along(mx, n);
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handle_.get()) {
        handle->SetAnchors(along({0, 0}, n), along({1, 1}, n));
    }
}

}  // namespace engine::ui
