/*
 * Keeps the list of tweens and moves them on once a frame. The property builders go through Make,
 * which notes the object's address so that KillTweensOf can find its tweens; Add notes none.
 * Killing only marks a tween, and the sweep at the end of Advance takes it off the list.
 */
#include "engine/anim/tween_system.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine::anim {

TweenSystem& TweenSystem::Of(Runtime& runtime) {
    if (TweenSystem* t = runtime.GetSystem<TweenSystem>()) return *t;
    return runtime.AddSystem(std::make_unique<TweenSystem>());
}

// The reference stays valid while the list grows, because the tween lives on the heap. The sweep
// may free it once it is over, so keep a TweenHandle for longer use.
Tween& TweenSystem::Add(PropertyAccessor accessor, TweenValue to, float duration) {
    tweens_.push_back({std::make_shared<Tween>(std::move(accessor), to, duration), nullptr});
    return *tweens_.back().tween;
}

// If the property does not apply to the object, a tween is still made, but with an empty accessor;
// its first Advance kills it without calling the completion callback.
Tween& TweenSystem::Make(Object& object, TweenProperty property, TweenValue to, float duration) {
    tweens_.push_back(
        {std::make_shared<Tween>(MakeAccessor(object, property), to, duration), &object});
    return *tweens_.back().tween;
}

Tween& TweenSystem::Move(Object& o, Vec3 p, float d) {
    return Make(o, TweenProperty::LocalPosition, TweenValue::Of(p), d);
}
Tween& TweenSystem::MoveWorld(Object& o, Vec3 p, float d) {
    return Make(o, TweenProperty::Position, TweenValue::Of(p), d);
}
Tween& TweenSystem::MoveAnchored(Object& o, Vec2 p, float d) {
    return Make(o, TweenProperty::AnchoredPosition, TweenValue::Of(p), d);
}
Tween& TweenSystem::Scale(Object& o, Vec3 s, float d) {
    return Make(o, TweenProperty::LocalScale, TweenValue::Of(s), d);
}
Tween& TweenSystem::Rotate(Object& o, float deg, float d) {
    return Make(o, TweenProperty::Rotation, TweenValue::Of(deg), d);
}
Tween& TweenSystem::Turn(Object& o, Vec3 e, float d) {
    return Make(o, TweenProperty::LocalEulerAngles, TweenValue::Of(e), d);
}
Tween& TweenSystem::Fade(Object& o, float a, float d) {
    return Make(o, TweenProperty::Alpha, TweenValue::Of(a), d);
}
Tween& TweenSystem::FadeSubtree(Object& o, float a, float d) {
    return Make(o, TweenProperty::SubtreeAlpha, TweenValue::Of(a), d);
}
Tween& TweenSystem::Tint(Object& o, render::Color c, float d) {
    return Make(o, TweenProperty::Color, TweenValue::Of(c), d);
}

TweenHandle TweenSystem::LastHandle() const {
    return tweens_.empty() ? TweenHandle() : TweenHandle(tweens_.back().tween);
}

void TweenSystem::KillTweensOf(const Object& object, bool complete) {
    // Completion callbacks may add tweens: work on a copy of the list.
    std::vector<Entry> copy = tweens_;
    for (const Entry& e : copy) {
        // Tweens that a callback adds during this loop are not in the copy and so survive, even on
        // the same object.
        if (e.object == &object) e.tween->Kill(complete);
    }
}

void TweenSystem::KillAll(bool complete) {
    std::vector<Entry> copy = tweens_;
    for (const Entry& e : copy) e.tween->Kill(complete);
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const Entry& e) { return e.tween->isAlive(); }));
}

void TweenSystem::Advance(float scaledSeconds, float realSeconds) {
    // Tweens added by completion callbacks wait for the next frame.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An index and a copied pointer are used because a callback may add a tween and reallocate
        // the vector.
        std::shared_ptr<Tween> t = tweens_[i].tween;
        t->Advance(t->unscaledTime() ? realSeconds : scaledSeconds);
    }
    // Erasing waits until the loop is done, so that the indexes below count keep their meaning.
    std::erase_if(tweens_, [](const Entry& e) { return !e.tween->isAlive(); });
}

void TweenSystem::EndFrame(Runtime& runtime) {
    Advance(runtime.time().deltaTime(), runtime.time().unscaledDeltaTime());
}

}  // namespace engine::anim
