/*
 * Waits out a delay, then sets one animator bool that sends a coin sliding sideways. SlidingCoin
 * only counts time and sets parameters; the movement itself is in the states that
 * BuildSlidingCoinAnimation adds. The two meet through the parameter names, so "animationSpeed",
 * "slideLeft" and "slideRight" must stay the same in both.
 */
#include "level/parts/sliding_coin.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/level_events.h"

namespace level {

namespace anim = engine::anim;

void SlidingCoin::Awake() {
    if (!slidingCoinAnimator) slidingCoinAnimator = GetComponent<anim::Animator>();
    if (slidingCoinAnimator) slidingCoinAnimator->SetFloat("animationSpeed", speed);
}

void SlidingCoin::Update() {
    // The coin waits while a tutorial explains the scene.
    LevelEvents* state = LevelEvents::Of(runtime());
    if (state && state->IsTutorialInProgress()) return;
    timer_ += runtime().time().deltaTime();
    if (started_ || timer_ <= delay) return;
    // Set even without an animator, so HasStarted tells that the delay has passed, not that
    // anything moves.
    started_ = true;
    if (slidingCoinAnimator)
        slidingCoinAnimator->SetBool(slideLeft ? "slideLeft" : "slideRight", true);
}

void BuildSlidingCoinAnimation(anim::Animator& animator, float distance, float seconds) {
    animator.AddFloat("animationSpeed", 1.0f);
    animator.AddBool("slideLeft");
    animator.AddBool("slideRight");
    // UI coins move their anchored position, coins in the world their local position, from
    // where they are now.
    auto* rect = animator.GetComponent<engine::ui::RectTransform>();
    anim::TweenProperty property =
        rect ? anim::TweenProperty::AnchoredPosition : anim::TweenProperty::LocalPosition;
    // Home is read once, here: moving the coin after the build does not move its slide.
    engine::Vec3 home =
        rect ? engine::Vec3{rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f}
             : animator.transform().localPosition();
    animator.AddState("Idle");
    for (float direction : {-1.0f, 1.0f}) {
        anim::AnimatorState& slide = animator.AddState(direction < 0 ? "SlideLeft" : "SlideRight");
        slide.Duration(seconds).speedParameter = "animationSpeed";
        // With home x at 100 and a distance of 300, the left slide ends at -200 and the right one
        // at 400.
        engine::Vec3 to{home.x + direction * distance, home.y, home.z};
        // The value must have the property's size: two numbers for an anchored position, three for
        // a local one.
        anim::TweenValue from = rect ? anim::TweenValue::Of(home.xy()) : anim::TweenValue::Of(home);
        anim::TweenValue end = rect ? anim::TweenValue::Of(to.xy()) : anim::TweenValue::Of(to);
        slide.tracks.push_back({{}, property, from, end, 0.0f, 1.0f, anim::Ease::InOutSine});
    }
    animator.AddState("Gone");
    animator.AddTransition("Idle", "SlideLeft").When("slideLeft");
    animator.AddTransition("Idle", "SlideRight").When("slideRight");
    animator.AddTransition("SlideLeft", "Gone").AtExitTime();
    animator.AddTransition("SlideRight", "Gone").AtExitTime();
}

}  // namespace level
