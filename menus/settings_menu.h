#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace menus {

// The settings screen: the music and sound-effect volumes (sliders over 0..100, 100 = full
// loudness) and the terms and privacy links. When the screen starts the sliders show the
// stored volumes; moving the music slider changes the playing music at once, moving the
// effects slider changes the effects that follow.
class SettingsMenu : public engine::Component {
public:
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundEffectsSlider = nullptr;
    // Optional read-outs beside the sliders ("80%").
    engine::ui::Label* musicValueText = nullptr;
    engine::ui::Label* soundEffectsValueText = nullptr;

    // The sliders' handlers (bound to their value changes).
    void MusicVolumeChanged(float volume);
    void SoundEffectsVolumeChanged(float volume);
    // Bound to the link buttons; each plays the click and answers whether a page opened.
    bool OpenTermsOfServiceURL();
    bool OpenPrivacyPolicyURL();

    // Whether the links can open anything (a web address is configured).
    static bool LinksAvailable();
    static const char* VolumeText(float volume, char (&buffer)[8]);

protected:
    void Start() override;

private:
    void ShowValue(engine::ui::Label* label, float volume);
};

}  // namespace menus
