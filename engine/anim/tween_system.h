#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/system.h"
#include "engine/render/color.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace engine::anim {

// Runs the runtime's tweens once per frame, in EndFrame (after every component's LateUpdate
// and before drawing), each with the frame's scaled or real seconds; finished tweens are
// dropped there. Completion callbacks run then too; what they destroy goes at the end of the
// next frame.
//
// The builders make a tween of an object's property towards a value; the tween starts from
// the property's value when its delay ends. A tween made during a frame first moves in that
// frame's EndFrame.
class TweenSystem : public System {
  public:
    // The runtime's tween system, added if it has none.
    static TweenSystem& Of(Runtime& runtime);

    Tween& Add(PropertyAccessor accessor, TweenValue to, float duration);
    Tween& Move(Object& object, Vec3 localPosition, float duration);
    Tween& MoveWorld(Object& object, Vec3 position, float duration);
    Tween& MoveAnchored(Object& object, Vec2 anchoredPosition, float duration);
    Tween& Scale(Object& object, Vec3 localScale, float duration);
    Tween& Scale(Object& object, float uniform, float duration) {
        return Scale(object, {uniform, uniform, 1.0f}, duration);
    }
    Tween& Rotate(Object& object, float degrees, float duration);
    Tween& Turn(Object& object, Vec3 localEulerAngles, float duration);
    // The object's canvas group, else its UI graphic, else its sprite renderer.
    Tween& Fade(Object& object, float alpha, float duration);
    // Every sprite and graphic below the object, relative to the alphas they have now.
    Tween& FadeSubtree(Object& object, float alphaFactor, float duration);
    Tween& Tint(Object& object, render::Color color, float duration);

    // The last tween added, as a handle.
    TweenHandle LastHandle() const;

    // Stops every tween of an object's properties (with complete: at their ends).
    void KillTweensOf(const Object& object, bool complete = false);
    void KillAll(bool complete = false);
    std::size_t activeCount() const;

    // Moves every tween on: scaled tweens by scaledSeconds, unscaled ones by realSeconds.
    void Advance(float scaledSeconds, float realSeconds);

    void EndFrame(Runtime& runtime) override;

  private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        const Object* object;  // for KillTweensOf; compared, never dereferenced
    };
    Tween& Make(Object& object, TweenProperty property, TweenValue to, float duration);

    std::vector<Entry> tweens_;
};

}  // namespace engine::anim
