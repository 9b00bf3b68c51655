/*
 * Loads once at start, then again only when the source's counter differs from the stored one,
 * whether the roll or a re-enable prompts the check.
 */
#include "themes/theme_follower.h"

#include "themes/follower_roll.h"

namespace themes {

void ThemeFollower::Start() {
    Capture();
    Load();
    FollowerRoll::Of(runtime()).Join(this);
    joined_ = true;
}

void ThemeFollower::OnEnable() {
    if (joined_) FollowSwitch();  // shown again: a switch may have passed it by while hidden
}

void ThemeFollower::OnDestroy() {
    if (joined_) FollowerRoll::Of(runtime()).Leave(this);
    joined_ = false;
}

void ThemeFollower::FollowSwitch() {
    ThemeSource* source = ThemeSource::Of(runtime());
    if (source && source->ThemeCounter() != themeCounter_) Load();
}

void ThemeFollower::Load() {
    ThemeSource* source = ThemeSource::Of(runtime());
    // Stored before the theme is checked, so a count seen without a theme is not tried again.
    themeCounter_ = source ? source->ThemeCounter() : 0;
    const Theme* theme = source ? source->CurrentTheme() : nullptr;
    if (!theme) return;
    ++reloadCount_;
    Reload(*theme);
}

}  // namespace themes
