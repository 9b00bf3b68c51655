#pragma once

#include "engine/core/component.h"
#include "themes/theme.h"
#include "themes/theme_source.h"

namespace themes {

// Base of every component that draws something from the current theme. When the scene
// starts it takes what it needs from its object (Capture) and loads from the theme (Reload);
// after every frame it compares the theme counter with the one it saw last and reloads when a
// switch happened, so a switch shows at the end of the frame it took place in.
class ThemeFollower : public engine::Component {
public:
    int themeCounter() const { return themeCounter_; }
    // How many times it has loaded from a theme (at start and after each switch it saw).
    int reloadCount() const { return reloadCount_; }

protected:
    void Start() override {
        Capture();
        Load();
    }
    void LateUpdate() override {
        ThemeSource* source = ThemeSource::Of(runtime());
        if (source && source->ThemeCounter() != themeCounter_) Load();
    }

    // Reads the object's renderer, image or label once, when the scene starts.
    virtual void Capture() {}
    // Applies the current theme (never null when called).
    virtual void Reload(const Theme& theme) = 0;

private:
    void Load() {
        ThemeSource* source = ThemeSource::Of(runtime());
        themeCounter_ = source ? source->ThemeCounter() : 0;
        const Theme* theme = source ? source->CurrentTheme() : nullptr;
        if (!theme) return;
        ++reloadCount_;
        Reload(*theme);
    }

    int themeCounter_ = -1;
    int reloadCount_ = 0;
};

}  // namespace themes
