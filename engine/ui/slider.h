#pragma once

#include "engine/core/weak_ref.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

// A value picked along a track by touch: pressing sets the value under the finger at once
// (pressing the handle keeps the finger's offset on it, so the handle does not jump) and
// dragging follows the finger, wherever it goes, until it lifts. No drag threshold: the
// value moves with the first pixel.
//
// Optional fill and handle rectangles show the value: the fill's anchors span the track from
// its start to the value, the handle's anchors sit at the value. The track is the handle's
// parent rectangle (else the fill's parent, else the slider's own rectangle).
//
// onValueChanged runs with the new value whenever SetValue or a touch changes it; with
// wholeNumbers the value is rounded to an integer.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Sets the range and clamps the value into it (notifying when that changes it).
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  protected:
    void Awake() override { UpdateVisuals(); }

  private:
    void Set(float value, bool notify);
    float Clamp(float v) const;
    bool horizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    RectTransform* Track();
    // The normalised value under a screen point, less the grab offset.
    void UpdateFromPointer(Vec2 screen);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    WeakRef<RectTransform> fill_;
    WeakRef<RectTransform> handle_;
    float grabOffset_ = 0.0f;  // along the axis, in track units
};

}  // namespace engine::ui
