/*
 * Keeps the volume sliders, the saved volumes and the read-outs in step. Start copies the saved
 * values to the controls; after that each slider move goes through a handler that writes the store
 * and then reads the value back for the label. The link methods go through the same application
 * object and answer false when there is none.
 */
#include "menus/settings_menu.h"

#include <cmath>
#include <cstdio>

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "presentation/sound_calls.h"

namespace menus {

using app::GlobalState;

void SettingsMenu::Start() {
    presentation::PlayMenuMusic();
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    const save::PersistentStateSaverV1& store = g->GetPersistentState();
    // Without notifying: showing the stored value is not a change to store again.
    if (musicSlider) musicSlider->SetValueWithoutNotify(store.GetMusicVolume());
    if (soundEffectsSlider)
        soundEffectsSlider->SetValueWithoutNotify(store.GetSoundEffectsVolume());
    ShowValue(musicValueText, store.GetMusicVolume());
    ShowValue(soundEffectsValueText, store.GetSoundEffectsVolume());
    g->SetScreenWaitingForUserInput();
}

void SettingsMenu::MusicVolumeChanged(float volume) {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    g->GetPersistentState().SetMusicVolume(volume);
    // UpdateVolume is given no volume, so the store has to be written before this call.
    if (audio::MusicManager* music = presentation::Music()) music->UpdateVolume();
    // Reads the value back instead of using the argument, so the label shows what the store holds.
    ShowValue(musicValueText, g->GetPersistentState().GetMusicVolume());
}

void SettingsMenu::SoundEffectsVolumeChanged(float volume) {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // Effects read the setting each time they play: nothing to re-apply.
    g->GetPersistentState().SetSoundEffectsVolume(volume);
    ShowValue(soundEffectsValueText, g->GetPersistentState().GetSoundEffectsVolume());
}

bool SettingsMenu::OpenTermsOfServiceURL() {
    presentation::PlayUIClick();
    return GlobalState::instance && GlobalState::instance->OpenTermsOfServiceURL();
}

bool SettingsMenu::OpenPrivacyPolicyURL() {
    presentation::PlayUIClick();
    return GlobalState::instance && GlobalState::instance->OpenPrivacyPolicyURL();
}

bool SettingsMenu::LinksAvailable() {
    return GlobalState::instance && !GlobalState::instance->settings().webBaseAddress.empty();
}

const char* SettingsMenu::VolumeText(float volume, char (&buffer)[8]) {
    // lround takes halves away from zero, so 79.5 reads "80%". The longest text in the slider's
    // range, "100%", fills 5 of the 8 bytes with its terminator; snprintf cuts anything longer.
    std::snprintf(buffer, sizeof buffer, "%d%%", static_cast<int>(std::lround(volume)));
    return buffer;
}

void SettingsMenu::ShowValue(engine::ui::Label* label, float volume) {
    if (!label) return;
    char buffer[8];
    label->SetText(VolumeText(volume, buffer));
}

}  // namespace menus
