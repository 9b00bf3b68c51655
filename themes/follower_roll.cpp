/*
 * Keeps the list of theme followers for a runtime and has the active ones reload after the theme
 * counter changes. Of creates the roll on first use and registers it as a service, so later calls
 * find the same one. Followers are held as plain pointers, so each must Leave before it is
 * destroyed.
 */
#include "themes/follower_roll.h"

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "themes/theme_follower.h"
#include "themes/theme_source.h"

namespace themes {

FollowerRoll& FollowerRoll::Of(engine::Runtime& runtime) {
    if (FollowerRoll* roll = runtime.Service<FollowerRoll>()) return *roll;
    // The runtime takes ownership of the system; the service entry holds only a pointer to it.
    FollowerRoll& roll = runtime.AddSystem(std::make_unique<FollowerRoll>());
    runtime.services().Provide<FollowerRoll>(&roll);
    return roll;
}

void FollowerRoll::Join(ThemeFollower* follower) { followers_.push_back(follower); }

void FollowerRoll::Leave(ThemeFollower* follower) { std::erase(followers_, follower); }

void FollowerRoll::EndFrame(engine::Runtime& runtime) {
    const ThemeSource* source = ThemeSource::Of(runtime);
    if (!source) return;
    int counter = source->ThemeCounter();
    // Only inequality matters: a counter going from 3 to 5 within a frame leads to one pass.
    if (counter == seenCounter_) return;
    seenCounter_ = counter;
    // By index: a reload may start no follower, but one may leave (an object destroyed).
    for (std::size_t i = 0; i < followers_.size(); ++i) {
        ThemeFollower* f = followers_[i];
        if (f->isActiveAndEnabled()) f->FollowSwitch();
    }
}

}  // namespace themes
