/*
 * Moves a content rectangle inside a viewport by rewriting its anchoredPosition. The drag handlers
 * derive a wanted position from where the drag began, and LateUpdate takes over once the finger is
 * gone, springing back from an edge or coasting on the speed it measured during the drag. Both ask
 * EdgeOffset how far the content lies outside the edges and write through SetPosition, which
 * leaves a disabled axis alone. Bounds are compared in the viewport's local space, while positions
 * and velocity_ are in the units of the content's parent, so results are converted between the
 * two.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `overshoot` past an edge actually moves: less and less the further
// it is pulled, never more than the view's size.
float RubberDelta(float overshoot, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // With a 400 unit view and an overshoot of 100, k is 1 - 1 / 1.1375, about 0.121, so the
    // content moves about 48 units.
    float k = 1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overshoot < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from current towards target reaching it in about smoothTime
// seconds; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollView::Awake() {
    RectTransform* view = viewport();
    if (view && !view->GetComponent<RectMask>()) view->object().AddComponent<RectMask>();
}

// Dropping the drag here makes later OnDrag calls do nothing until another OnBeginDrag.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::SetContent(RectTransform* content) {
    content_ = content ? content->Ref<RectTransform>() : WeakRef<RectTransform>();
    // The next LateUpdate takes the new content's position as its baseline, so the jump from the
    // old content to the new one is not reported as a move or measured as speed.
    hasPrevious_ = false;
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->Ref<RectTransform>() : WeakRef<RectTransform>();
    if (viewport && !viewport->GetComponent<RectMask>())
        viewport->object().AddComponent<RectMask>();
}

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

Vec2 ScrollView::contentOffset() const {
    RectTransform* c = content_.get();
    return c ? c->anchoredPosition() : Vec2{};
}

void ScrollView::SetContentOffset(Vec2 offset) {
    velocity_ = {};
    SetPosition(offset);
}

// A disabled axis keeps the content's present value, whatever the caller asks for, and an
// unchanged position is not written at all.
void ScrollView::SetPosition(Vec2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    if (!horizontal_) position.x = c->anchoredPosition().x;
    if (!vertical_) position.y = c->anchoredPosition().y;
    if (!(position == c->anchoredPosition())) c->SetAnchoredPosition(position);
}

Rect ScrollView::ViewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

// The content may be scaled or rotated relative to the viewport, so all four corners are converted
// and the box around them is returned. The first corner seeds the minimum and maximum; otherwise
// the initial zeros would stretch the box to the origin.
Rect ScrollView::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Rect r = c->rect();
    const Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = v->ScreenToLocal(c->transform().TransformPoint(corners[i]));
        x0 = i ? std::min(x0, p.x) : p.x;
        x1 = i ? std::max(x1, p.x) : p.x;
        y0 = i ? std::min(y0, p.y) : p.y;
        y1 = i ? std::max(y1, p.y) : p.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Delta and answer are in the content's parent's units (the anchoredPosition's); the edges
// are compared in the viewport's.
Vec2 ScrollView::EdgeOffset(Vec2 delta) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v || movementType_ == MovementType::Unrestricted) return {};
    Object* parent = c->object().parent();
    if (!parent) return {};
    const Affine2 parentToScreen = parent->transform().LocalToWorld();
    const Affine2 screenToView = v->transform().WorldToLocal();
    // The content is not moved to test a delta: its displacement is converted to the viewport's
    // space and added to the measured bounds.
    Vec2 d = screenToView.ApplyVector(parentToScreen.ApplyVector(delta));
    Rect content = ContentBounds();
    content.x += d.x;
    content.y += d.y;
    Rect view = ViewBounds();
    Vec2 pivot = c->pivot();
    Vec2 offset{};
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float cMin = axis == 0 ? content.x : content.y;
        float cSize = axis == 0 ? content.width : content.height;
        float vMin = axis == 0 ? view.x : view.y;
        float vSize = axis == 0 ? view.width : view.height;
        // Content smaller than the view rests where its pivot puts it (a list anchored at its
        // top stays at the top).
        if (cSize < vSize) {
            // Widens the content to the view's size, sharing the spare room out by the pivot. A
            // list 60 high in a view of 100 with pivot.y 1 has its lower edge taken down by 40, so
            // the offset is zero exactly when the tops line up.
            cMin -= (vSize - cSize) * (axis == 0 ? pivot.x : pivot.y);
            cSize = vSize;
        }
        float o = 0.0f;
        // The content is now at least as large as the view, so a gap can be open at one end only.
        // Content from 10 to 510 in a view from 0 to 400 gives -10.
        if (cMin > vMin) {
            o = vMin - cMin;
        } else if (cMin + cSize < vMin + vSize) {
            o = vMin + vSize - (cMin + cSize);
        }
        Axis(offset, axis) = o;
    }
    // Back into the content parent's units.
    return parentToScreen.Inverse().ApplyVector(v->transform().LocalToWorld().ApplyVector(offset));
}

// Pointer positions are brought into the units of anchoredPosition, so that a difference of two
// can be added to it even on a scaled canvas.
Vec2 ScrollView::ToContentParent(Vec2 screen) const {
    RectTransform* c = content_.get();
    Object* parent = c ? c->object().parent() : nullptr;
    return parent ? parent->transform().InverseTransformPoint(screen) : screen;
}

// A touch stops coasting content at once, before it is known whether a drag will follow.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!content_.get()) return;
    pointerStart_ = ToContentParent(data.position);
    contentStart_ = contentOffset();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content_.get()) return;
    // Measured from the start of the drag and not from the last event, so the resistance applied
    // at an edge does not build up from one event to the next.
    Vec2 position = contentStart_ + (ToContentParent(data.position) - pointerStart_);
    // EdgeOffset measures the content where it is now, so it needs the step from there to the
    // wanted position.
    Vec2 offset = EdgeOffset(position - contentOffset());
    if (movementType_ == MovementType::Clamped) {
        position += offset;
    } else if (movementType_ == MovementType::Elastic) {
        const float viewSize[2] = {ViewBounds().width, ViewBounds().height};
        for (int axis = 0; axis < 2; ++axis) {
            float o = Axis(offset, axis);
            // Adding o alone would put the content on the edge; taking the damped distance off
            // again leaves it a little past. Pulled 100 beyond the edge of a 400 unit view, o is
            // -100 and the position changes by about -52, leaving 48 of overshoot.
            if (o != 0.0f) Axis(position, axis) += o - RubberDelta(o, viewSize[axis]);
        }
    }
    SetPosition(position);
}

// velocity_ is kept, and the next LateUpdate starts coasting from it.
void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = runtime().time().unscaledDeltaTime();
    Vec2 current = contentOffset();
    if (!hasPrevious_) {
        previousPosition_ = current;
        hasPrevious_ = true;
    }
    if (dt > 0.0f && !dragging_) {
        Vec2 offset = EdgeOffset({});
        if (offset != Vec2{} || velocity_ != Vec2{}) {
            Vec2 position = current;
            const bool enabled[2] = {horizontal_, vertical_};
            for (int axis = 0; axis < 2; ++axis) {
                // A reference into velocity_, so what the spring or the slowdown does to v carries
                // over to the next frame.
                float& v = Axis(velocity_, axis);
                float o = Axis(offset, axis);
                if (!enabled[axis]) {
                    v = 0.0f;
                } else if (movementType_ == MovementType::Elastic && o != 0.0f) {
                    float p = Axis(position, axis);
                    float target = p + o;
                    float next = SmoothDamp(p, target, v, elasticity_, dt);
                    // Close enough and slow: settle exactly on the edge.
                    if (std::abs(target - next) < 0.5f && std::abs(v) < 1.0f) {
                        next = target;
                        v = 0.0f;
                    }
                    Axis(position, axis) = next;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate: two
                    // steps of half a second multiply the speed by 0.135 in total, the same as one
                    // step of a second.
                    v *= std::pow(decelerationRate_, dt);
                    // Exponential decay would not reach zero for a long time; the cut lets the
                    // content come to rest.
                    if (std::abs(v) < 1.0f) v = 0.0f;
                    Axis(position, axis) += v * dt;
                } else {
                    v = 0.0f;
                }
            }
            // Also brings back content that was placed outside the edges by SetContentOffset,
            // since a nonzero offset enters this block even without speed.
            if (movementType_ == MovementType::Clamped) position += EdgeOffset(position - current);
            SetPosition(position);
        }
    }
    current = contentOffset();
    if (dragging_ && inertia_ && dt > 0.0f) {
        Vec2 measured = (current - previousPosition_) / dt;
        // Blends towards the newest measurement so that one uneven frame does not decide the
        // release speed, while holding still lets it fade. At dt 0.02 the weight is 0.2; the cap
        // stops frames longer than 0.1 seconds from overshooting the measurement.
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Compared with the end of the previous LateUpdate, so moves made by a drag or a setter in
    // between are reported here too, once per frame.
    if (!(current == previousPosition_)) onValueChanged.Invoke(normalizedPosition());
    previousPosition_ = current;
}

Vec2 ScrollView::normalizedPosition() const {
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 n{0.5f, 0.5f};
    // The strict comparison also keeps the divisor above zero. Vertically, content 1000 high in a
    // view of 400 at y 0 gives 1 when its lower edge is at -600, and 0 when it is at 0.
    if (content.width > view.width) n.x = (view.x - content.x) / (content.width - view.width);
    if (content.height > view.height) n.y = (view.y - content.y) / (content.height - view.height);
    return n;
}

// Inverts normalizedPosition: finds where the content's lower corner belongs in the view, then
// converts the step into the parent's units. An axis that is disabled or whose content fits gets
// no step, and coasting stops through SetContentOffset.
void ScrollView::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    Object* parent = c ? c->object().parent() : nullptr;
    if (!c || !v || !parent) return;
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 d{};
    if (horizontal_ && content.width > view.width)
        d.x = (view.x - n.x * (content.width - view.width)) - content.x;
    if (vertical_ && content.height > view.height)
        d.y = (view.y - n.y * (content.height - view.height)) - content.y;
    Vec2 inParent = parent->transform().WorldToLocal().ApplyVector(
        v->transform().LocalToWorld().ApplyVector(d));
    SetContentOffset(contentOffset() + inParent);
}

}  // namespace engine::ui
