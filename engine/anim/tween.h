#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/easing.h"
#include "engine/anim/tween_property.h"

namespace engine::anim {

// One property moving from a start value to an end value over a duration: after an optional
// delay, value = from + (to - from) × ease(elapsed / duration). The start value is taken
// from the object when the delay ends, unless From gave one. Loops repeat it (Restart jumps
// back to the start, PingPong runs back); a negative loop count repeats for ever. The tween
// finishes by setting the exact end value (the start value after an even number of ping-pong
// runs) and calling its completion callback once. Time is the game's scaled frame time, or
// real time with SetUnscaledTime (a pause menu's animations).
//
// A tween whose object is destroyed stops quietly, without completing. Tweens are run by the
// runtime's TweenSystem; the builder methods return the tween for chaining.
class Tween {
  public:
    enum class LoopType { Restart, PingPong };

    Tween(PropertyAccessor accessor, TweenValue to, float duration);

    Tween& From(TweenValue from);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled);
    Tween& OnComplete(std::function<void()> callback);

    bool unscaledTime() const { return unscaled_; }
    bool isComplete() const { return complete_; }
    bool isAlive() const { return !complete_ && !killed_; }
    float duration() const { return duration_; }
    // Seconds of the current loop run (0 while delayed).
    float elapsed() const { return elapsed_; }

    // Stops the tween where it is; with complete, jumps to the end first and calls the
    // completion callback.
    void Kill(bool complete = false);

    // Moves the tween on by seconds; false once it is over (complete or killed).
    bool Advance(float seconds);

  private:
    void Apply(float fraction);
    void Finish();

    PropertyAccessor accessor_;
    std::optional<TweenValue> from_;
    TweenValue to_;
    float duration_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::function<void()> onComplete_;

    bool started_ = false;
    float elapsed_ = 0.0f;
    int loopsDone_ = 0;
    bool complete_ = false;
    bool killed_ = false;
};

// A reference to a running tween that turns empty when the tween is over.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
    bool isAlive() const {
        auto t = tween_.lock();
        return t && t->isAlive();
    }
    void Kill(bool complete = false) {
        if (auto t = tween_.lock()) t->Kill(complete);
    }

  private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine::anim
