#pragma once

#include "engine/core/component.h"
#include "themes/theme.h"
#include "themes/theme_source.h"

namespace themes {

// Base of every component that draws something from the current theme. When the scene
// starts it takes what it needs from its object (Capture) and loads from the theme (Reload);
// after every frame the theme counter is compared with the one it saw last and it reloads when
// a switch happened, so a switch shows at the end of the frame it took place in. The
// comparison is made once a frame for all followers by their roll (follower_roll.h), so a
// follower costs a frame nothing while the theme stays; one shown again after it missed a
// switch while hidden reloads as it is shown.
class ThemeFollower : public engine::Component {
public:
    int themeCounter() const { return themeCounter_; }
    // How many times it has loaded from a theme (at start and after each switch it saw).
    int reloadCount() const { return reloadCount_; }
    // Loads from the current theme if the switch counter moved since it last did.
    void FollowSwitch();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Reads the object's renderer, image or label once, when the scene starts.
    virtual void Capture() {}
    // Applies the current theme (never null when called).
    virtual void Reload(const Theme& theme) = 0;

private:
    void Load();

    int themeCounter_ = -1;
    int reloadCount_ = 0;
    bool joined_ = false;
};

}  // namespace themes
