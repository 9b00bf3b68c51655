/*
 * Turns passing seconds into writes of one property. Advance uses up the delay, carries the rest
 * through whole runs and hands Apply a fraction of the current run; Apply eases it, blends between
 * the start and end values and writes the result through the accessor. Completion and killing are
 * both final: after either, Advance and Kill return at once.
 */
#include "engine/anim/tween.h"

#include <utility>

namespace engine::anim {

Tween::Tween(PropertyAccessor accessor, TweenValue to, float duration)
    : accessor_(std::move(accessor)), to_(to), duration_(duration > 0.0f ? duration : 0.0f) {}

Tween& Tween::From(TweenValue from) {
    from_ = from;
    // With no delay the start value shows at once, so nothing flashes at its end value first.
    if (delay_ <= 0.0f && accessor_ && !started_) {
        started_ = true;
        Apply(0.0f);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Apply(float fraction) {
    if (!accessor_ || !accessor_.alive()) return;
    // Read at the first write and then kept, so later loops start from the same value.
    if (!from_) from_ = accessor_.get();
    bool backwards = loopType_ == LoopType::PingPong && (loopsDone_ % 2 == 1);
    float t = backwards ? 1.0f - fraction : fraction;
    // The ease shapes each run the same way forth and back (a bounce lands at both ends).
    float eased = backwards ? 1.0f - Evaluate(ease_, 1.0f - t) : Evaluate(ease_, t);
    if (t <= 0.0f) eased = 0.0f;
    if (t >= 1.0f) eased = 1.0f;
    TweenValue v = TweenValue::Lerp(*from_, to_, eased);
    v.channels = to_.channels;
    accessor_.set(v);
}

void Tween::Finish() {
    complete_ = true;
    if (onComplete_) {
        auto cb = std::move(onComplete_);
        onComplete_ = nullptr;
        cb();
    }
}

void Tween::Kill(bool complete) {
    if (!isAlive()) return;
    if (complete) {
        // Apply takes the direction from loopsDone_, so it must name the last run: two ping-pong
        // runs give 1, which is odd, and the tween ends on its start value.
        loopsDone_ = loops_ < 0 ? 0 : loops_ - 1;
        Apply(1.0f);
        Finish();
        return;
    }
    killed_ = true;
}

bool Tween::Advance(float seconds) {
    if (!isAlive()) return false;
    if (!accessor_ || !accessor_.alive()) {
        killed_ = true;
        return false;
    }
    if (delay_ > 0.0f) {
        if (seconds < delay_) {
            delay_ -= seconds;
            return true;
        }
        seconds -= delay_;
        delay_ = 0.0f;
    }
    if (!started_) {
        started_ = true;
        Apply(0.0f);
    }
    // Must come before the loop and the division below: a zero duration would never shrink
    // elapsed_.
    if (duration_ <= 0.0f) {
        loopsDone_ = loops_ < 0 ? 0 : loops_ - 1;
        Apply(1.0f);
        Finish();
        return false;
    }
    elapsed_ += seconds;
    // A long frame may run through several loops at once.
    while (elapsed_ >= duration_) {
        if (loops_ > 0 && loopsDone_ + 1 >= loops_) {
            Apply(1.0f);
            Finish();
            return false;
        }
        // Written before loopsDone_ goes up, as its parity sets the direction. With a duration of
        // 0.5, 1.2 elapsed seconds pass two runs and leave 0.2, a fraction of 0.4.
        Apply(1.0f);
        elapsed_ -= duration_;
        ++loopsDone_;
        if (loopType_ == LoopType::Restart) Apply(0.0f);
    }
    Apply(elapsed_ / duration_);
    return true;
}

}  // namespace engine::anim
