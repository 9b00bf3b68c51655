/*
 * Moves the settings sliders with real finger drags and compares three places: the stored volume,
 * the caption and the loudness in the mixer. Music has to follow its slider while it plays,
 * whereas an effect keeps the loudness it started with. The last test covers the web links, with
 * and without a base address.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "menus/settings_menu.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using SettingsScreen = MenuFixture;

// Screen point at a fraction of a slider's track.
engine::Vec2 AlongTrack(const engine::ui::Slider& slider, float fraction) {
    // Fraction 0 is the left end and 1 the right end. Values outside that range are allowed and
    // give points beyond the track, such as -0.5 for half a track to the left.
    const engine::Object* area = slider.object().Find("Handle Slide Area");
    engine::Rect r = area->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return {r.x + r.width * fraction, r.center().y};
}

TEST_F(SettingsScreen, SlidersStartAtTheStoredVolumes) {
    // Two different values, so that sliders wired to the wrong volume would show up.
    global->GetPersistentState().SetMusicVolume(30);
    global->GetPersistentState().SetSoundEffectsVolume(70);
    Open(app::scenes::SETTINGS_MENU);
    auto* settings = FindComponent<SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 30.0f);
    EXPECT_FLOAT_EQ(settings->soundEffectsSlider->value(), 70.0f);
    EXPECT_EQ(settings->musicValueText->text(), "30%");
    EXPECT_EQ(settings->soundEffectsValueText->text(), "70%");
    // Showing them stored nothing and started the menu music at the stored loudness.
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_MENU);
    // A stored 30 becomes a factor of 0.3, multiplied by the player's own adjustment.
    EXPECT_NEAR(MusicLoudness(), 0.3f * music->GetVolumeAdjustment(), 1e-5f);
}

TEST_F(SettingsScreen, MovingTheMusicSliderChangesThePlayingMusicAtOnce) {
    Open(app::scenes::SETTINGS_MENU);
    auto* settings = FindComponent<SettingsMenu>();
    // Taken while the volume stands at its full 100, so it serves as the base: a stored 25 must
    // give a quarter of it.
    const float full = MusicLoudness();
    ASSERT_GT(full, 0.0f);
    // Drag the knob from the right end to a quarter of the track.
    Drag(AlongTrack(*settings->musicSlider, 1.0f), AlongTrack(*settings->musicSlider, 0.25f));
    const float stored = global->GetPersistentState().GetMusicVolume();
    EXPECT_NEAR(stored, 25.0f, 1.0f);
    EXPECT_NEAR(MusicLoudness(), full * stored / 100.0f, 1e-5f);
    // The caption is compared with the stored volume cut to a whole number.
    EXPECT_EQ(settings->musicValueText->text(), std::to_string(static_cast<int>(stored)) + "%");
    // The effects volume is left alone.
    EXPECT_FLOAT_EQ(global->GetPersistentState().GetSoundEffectsVolume(), 100.0f);
    // Down to silence: the song plays on, inaudible.
    Drag(AlongTrack(*settings->musicSlider, 0.25f), AlongTrack(*settings->musicSlider, -0.5f));
    EXPECT_FLOAT_EQ(global->GetPersistentState().GetMusicVolume(), 0.0f);
    EXPECT_TRUE(music->audioSource.isPlaying());
    EXPECT_FLOAT_EQ(MusicLoudness(), 0.0f);
}

TEST_F(SettingsScreen, MovingTheEffectsSliderChangesOnlyLaterEffects) {
    Open(app::scenes::SETTINGS_MENU);
    auto* settings = FindComponent<SettingsMenu>();
    // A click sounds at full loudness first.
    TapObject("TermsOfService");
    // Keeps the slot of the click already sounding, so that its loudness can be read again after
    // the slider has moved.
    const audio::AudioSource* before = nullptr;
    for (const auto& slot : effects->audioSourceSlots) {
        if (slot.clip() == context.sounds.uiButtonClick && slot.isPlaying()) before = &slot;
    }
    ASSERT_NE(before, nullptr);
    const float musicBefore = MusicLoudness();
    Drag(AlongTrack(*settings->soundEffectsSlider, 1.0f),
         AlongTrack(*settings->soundEffectsSlider, 0.5f));
    const float stored = global->GetPersistentState().GetSoundEffectsVolume();
    EXPECT_NEAR(stored, 50.0f, 1.0f);
    // Read before ResetClicks, which takes the clip out of this slot.
    EXPECT_FLOAT_EQ(mixer.Params(before->voice()).volume,
                    1.0f);  // what already sounds is unchanged
    EXPECT_FLOAT_EQ(MusicLoudness(), musicBefore);
    // Clears the first click, so the one counted next was started at the new volume.
    ResetClicks();
    TapObject("PrivacyPolicy");
    ASSERT_EQ(Clicks(), 1);
    for (const auto& slot : effects->audioSourceSlots) {
        if (slot.clip() == context.sounds.uiButtonClick && slot.isPlaying()) {
            // The new click takes the stored volume as a factor: about 50 gives about 0.5.
            EXPECT_NEAR(mixer.Params(slot.voice()).volume, stored / 100.0f, 1e-5f);
        }
    }
}

TEST_F(SettingsScreen, LinksOpenTheirPagesOrAreGreyedOutWithoutAWebAddress) {
    Open(app::scenes::SETTINGS_MENU);
    TapObject("TermsOfService");
    TapObject("PrivacyPolicy");
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://gizmodrome.test/links/gizmodrome-terms/",
                                        "https://gizmodrome.test/links/gizmodrome-privacy/"}));
    EXPECT_EQ(Find("LinksNote"), nullptr);

    app::Settings none = DefaultSettings();
    // With no base address there is no page to lead to: the buttons stay in place but neither open
    // anything nor click, and a note appears.
    none.webBaseAddress.clear();
    Boot(720, 1280, 0, none);
    // The list belongs to the fixture and survives Boot, so the two addresses from above have to
    // be removed first.
    opened.clear();
    Open(app::scenes::SETTINGS_MENU);
    ResetClicks();
    TapObject("TermsOfService");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Clicks(), 0);
    EXPECT_NE(Find("LinksNote"), nullptr);
}

}  // namespace
}  // namespace menus::test
