/*
 * Passes the end of animator states on to the LevelUI: the appear state looks up the Star on the
 * animator's object, which reports its starNumber, while the slide-in state reports directly.
 * Without a LevelUI nothing is reported.
 */
#include "level/screen/star.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "level/parts/level_sounds.h"
#include "level/screen/level_ui.h"

namespace level {

void Star::AppearAnimationComplete() {
    if (levelUI) levelUI->StarAppearAnimationComplete(starNumber);
}

void StarAppearBehavior::OnStateEnter(engine::anim::Animator&) {
    PlaySoundEffect("starAppear", 0.4f, 1.0f, 0.0f);
}

void StarAppearBehavior::OnStateExit(engine::anim::Animator& animator) {
    if (auto* star = animator.object().GetComponent<Star>()) star->AppearAnimationComplete();
}

void LevelCompleteSlideInBehavior::OnStateExit(engine::anim::Animator&) {
    if (levelUI_) levelUI_->LevelCompleteAnimationCompleted();
}

}  // namespace level
