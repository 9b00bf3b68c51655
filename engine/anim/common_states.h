#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_state.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
}

namespace engine::anim {

class Animator;

// The game's recurring animations, built in code onto an animator (which should have no
// states yet). Each adds its bool parameter and its states, named as below so game code can
// attach behaviours to them (FindState). Durations are seconds of animator time.
//
// Positions move the anchoredPosition of UI elements and the local position of others; "home"
// is where the object is when the builder runs.

// "Appear" (the default state: scale from `fromScale` to the object's scale) then "Shown".
// Re-showing the object restarts it.
struct AppearOptions {
    float duration = 0.35f;
    float fromScale = 0.0f;
    Ease ease = Ease::OutBack;
};
void BuildAppear(Animator& animator, const AppearOptions& options = {});

// A window that slides in while the bool is true and out when it turns false: "Hidden" (the
// default, held at home + offset), "SlideIn", "Shown", "SlideOut". Turning the bool back
// midway reverses from where the window is.
struct SlideInOptions {
    std::string parameter = "display";
    Vec2 offset{0.0f, -2600.0f};  // canvas units below the screen
    float duration = 0.45f;
    Ease easeIn = Ease::OutCubic;
    Ease easeOut = Ease::InCubic;
};
void BuildSlideIn(Animator& animator, const SlideInOptions& options = {});

// Shown while the bool is true: "Hidden" (the default unless initiallyShown), "Showing",
// "Shown", "Hiding", scaling from 0 and/or fading in.
struct ShowHideOptions {
    std::string parameter = "show";
    float duration = 0.25f;
    bool scale = true;
    bool fade = false;
    bool initiallyShown = false;
};
void BuildShowHide(Animator& animator, const ShowHideOptions& options = {});

// A card turning over while the bool is true and back when false: "Back" (the default),
// "ToFace", "Face", "ToBack". It turns about y to its edge, swaps the visible side (the
// `face` object shown and `back` hidden, or the reverse) and turns back flat.
struct FlipOptions {
    std::string parameter = "show";
    float duration = 0.4f;
    Object* face = nullptr;
    Object* back = nullptr;
};
void BuildFlip(Animator& animator, const FlipOptions& options);

// A pulse while the bool is true: "Idle" (the default, easing back to the home scale) and
// "Bounce" (looping: up to scale × home and back every period).
struct BounceOptions {
    std::string parameter = "play";
    float scale = 1.12f;
    float period = 0.6f;
};
void BuildBounce(Animator& animator, const BounceOptions& options = {});

// Shrinks to nothing once the bool is set: "Idle" (the default), "Shrink", "Gone".
struct ScaleToZeroOptions {
    std::string parameter = "go";
    float duration = 0.25f;
    Ease ease = Ease::InBack;
};
void BuildScaleToZero(Animator& animator, const ScaleToZeroOptions& options = {});

// A one-shot or looping animation made of the given tracks: "Play" (the default when no
// parameter is named; otherwise "Idle" first, until the bool is set), then "Done" unless it
// loops. speedParameter and cycleOffsetParameter are float parameters added for the state
// (a carrier whose speed grows, two carriers half a cycle apart).
struct PlayOptions {
    std::string parameter;
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimatorTrack> tracks;
    std::string speedParameter;
    std::string cycleOffsetParameter;
};
void BuildPlay(Animator& animator, const PlayOptions& options);

}  // namespace engine::anim
