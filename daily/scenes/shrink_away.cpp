#include "daily/scenes/shrink_away.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace daily {

namespace {

// The swell: the first fifth of the time grows to this share of the rest size.
constexpr float SWELL = 1.18f;
constexpr float SWELL_SHARE = 0.2f;

}  // namespace

void ShrinkAway::Awake() {
    if (!captured_) restScale_ = object().transform().localScale();
    captured_ = true;
}

void ShrinkAway::Play() {
    // The object may never have been on yet, so its rest size is taken here the first time.
    if (!captured_) restScale_ = object().transform().localScale();
    captured_ = true;
    elapsed_ = 0.0f;
    playing_ = true;
    object().transform().SetLocalScale(restScale_);
    object().SetActive(true);
}

void ShrinkAway::Update() {
    if (!playing_) return;
    elapsed_ += runtime().time().deltaTime();
    const float t = std::clamp(elapsed_ / std::max(seconds, 0.01f), 0.0f, 1.0f);
    const float size = t < SWELL_SHARE ? 1.0f + (SWELL - 1.0f) * (t / SWELL_SHARE)
                                       : SWELL * (1.0f - (t - SWELL_SHARE) / (1.0f - SWELL_SHARE));
    object().transform().SetLocalScale(restScale_ * size);
    if (t >= 1.0f) {
        playing_ = false;
        object().transform().SetLocalScale(restScale_);
        object().SetActive(false);
    }
}

}  // namespace daily
