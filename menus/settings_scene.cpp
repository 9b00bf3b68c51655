// The settings screen: a panel with the music and sound-effect volumes, and a panel with the
// terms-of-service and privacy-policy links (greyed out when the game has no web address).
// Back leads to the main menu.
#include <string>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "menus/controls/controls_menu.h"
#include "menus/menu_frame.h"
#include "menus/menu_scenes.h"
#include "menus/settings_menu.h"
#include "presentation/sound_calls.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Vec2;

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;

// Asks the running application object first and falls back to the configuration of this runtime,
// so the screen can also be built without a GlobalState. SettingsMenu::LinksAvailable has no such
// fallback and answers false in that case.
bool WebLinksConfigured(const engine::Runtime& runtime) {
    app::GlobalState* g = app::GlobalState::instance;
    const app::Settings& settings = g ? g->settings() : app::AppConfig::Of(runtime).settings;
    return !settings.webBaseAddress.empty();
}

// One volume row: icon, name, slider and read-out. Answers the slider and the read-out.
std::pair<engine::ui::Slider*, engine::ui::Label*> VolumeRow(engine::World& world,
                                                             engine::Object* panel,
                                                             const std::string& name,
                                                             const char* icon, float y) {
    // `y` is the middle of the row and negative, as it counts down from the panel's top edge. The
    // name sits 45 above it, the slider and the read-out 50 below: for the Music row at -160 that
    // gives -115 and -210.
    engine::ui::Image* picture = kit::Picture(world, name + "Icon", panel, {130, 130}, icon);
    kit::Place(picture->rectTransform(), {0, 1}, {0.5f, 0.5f}, {135, y}, {130, 130});
    engine::ui::Label* caption =
        kit::Text(world, name + "Caption", panel, {700, 90}, name, 64, kit::Look::OnPanel, {},
                  engine::ui::TextAnchor::MiddleLeft);
    kit::Place(caption->rectTransform(), {0, 1}, {0, 0.5f}, {230, y + 45}, {700, 90});

    // Range 0 to 100, starting at 100 to agree with the "100%" read-out below; both are
    // placeholders until SettingsMenu::Start shows the stored volume.
    engine::ui::SliderParts parts =
        engine::ui::CreateSlider(world, name + "Slider", panel, {760, 112}, 0, 100, 100);
    kit::Place(*parts.slider, {0, 1}, {0, 0.5f}, {220, y - 50}, {760, 112});
    // Whole steps keep the slider's value equal to the percentage shown, which is rounded to an
    // integer.
    parts.slider->SetWholeNumbers(true);
    for (auto [image, sprite] : {std::pair{parts.background, "UI.Slider.Track"},
                                 std::pair{parts.fill, "UI.Slider.Fill"}}) {
        image->SetColor(engine::render::Color::White());
        image->SetSlicedBySprite();
        kit::Themed(*image, themes::Theme::ATLAS_UI, sprite);
    }
    parts.handle->SetColor(engine::render::Color::White());
    kit::Themed(*parts.handle, themes::Theme::ATLAS_UI, "UI.Slider.Handle");
    // The handle keeps its proportions, unlike the track and the fill, which are sliced to suit
    // the long row.
    parts.handle->SetPreserveAspect(true);

    engine::ui::Label* value =
        kit::Text(world, name + "Value", panel, {200, 100}, "100%", 60, kit::Look::OnPanel, {},
                  engine::ui::TextAnchor::MiddleRight);
    // Placed from the panel's right edge. In the 1300-wide panel the slider covers x 220 to 980
    // and this label 1030 to 1230, so a wider slider would soon reach the text.
    kit::Place(value->rectTransform(), {1, 1}, {1, 0.5f}, {-70, y - 50}, {200, 100});
    return {parts.slider, value};
}

}  // namespace

// The frame comes first because everything else hangs on its root or its content area. The
// component follows before any control, since the button and slider callbacks capture its pointer.
void BuildSettingsScene(engine::World& world) {
    MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    options.previousMenuScene = app::scenes::MAIN_MENU;
    MenuFrame frame = BuildMenuFrame(world, options);
    AddBackButton(world, frame);
    AddBarTitle(world, frame, "Settings");
    auto* settings = frame.root->AddComponent<SettingsMenu>();
    engine::Object* content = &frame.contentSpacer->object();

    engine::ui::Label* soundTitle =
        kit::Text(world, "SoundTitle", content, {1200, 150}, "Sound", 96, kit::Look::Title);
    kit::Place(soundTitle->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -50}, {1200, 150});
    engine::ui::Image* sound = kit::Panel(world, "SoundPanel", content, {1300, 620}, "UI.Panel");
    kit::Place(sound->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -210}, {1300, 620});
    // The row's name is both its caption and the prefix of its object names: "Music" gives
    // MusicIcon, MusicCaption, MusicSlider and MusicValue.
    auto [music, musicValue] = VolumeRow(world, &sound->object(), "Music", "UI.Icon.Music", -160);
    auto [effects, effectsValue] =
        VolumeRow(world, &sound->object(), "Sound effects", "UI.Icon.Sound", -440);
    // These have to be set before the component starts: Start skips a null control, and the slider
    // would then stay at 100 whatever the stored volume is.
    settings->musicSlider = music;
    settings->musicValueText = musicValue;
    settings->soundEffectsSlider = effects;
    settings->soundEffectsValueText = effectsValue;
    // Attached after the sliders have their starting 100, so building the screen does not reach
    // the handlers and overwrite the saved volumes. The listeners hold a plain pointer, so the
    // component must live as long as the sliders report changes.
    music->onValueChanged.AddListener([settings](float v) { settings->MusicVolumeChanged(v); });
    effects->onValueChanged.AddListener(
        [settings](float v) { settings->SoundEffectsVolumeChanged(v); });

    engine::ui::Label* aboutTitle =
        kit::Text(world, "AboutTitle", content, {1200, 150}, "About", 96, kit::Look::Title);
    kit::Place(aboutTitle->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -900}, {1200, 150});
    // Decides the panel's height as well as the buttons' state. The second button ends at -490,
    // which fits 560; the extra note ends at -660 and needs the 700.
    const bool links = WebLinksConfigured(world.runtime());
    engine::ui::Image* about =
        kit::Panel(world, "AboutPanel", content, {1300, links ? 560.0f : 700.0f}, "UI.Panel");
    kit::Place(about->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -1060},
               {1300, links ? 560.0f : 700.0f});
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Wide";
    style.fontSize = 70;
    engine::ui::Button* terms =
        kit::MakeButton(world, "TermsOfService", &about->object(), {900, 190}, "Terms of service",
                        style, [settings] { settings->OpenTermsOfServiceURL(); });
    kit::Place(*terms, {0.5f, 1}, {0.5f, 1}, {0, -80}, {900, 190});
    engine::ui::Button* privacy =
        kit::MakeButton(world, "PrivacyPolicy", &about->object(), {900, 190}, "Privacy policy",
                        style, [settings] { settings->OpenPrivacyPolicyURL(); });
    kit::Place(*privacy, {0.5f, 1}, {0.5f, 1}, {0, -300}, {900, 190});
    if (!links) {
        // Nothing to open: the buttons say so by their look and a line beneath.
        terms->SetInteractable(false);
        privacy->SetInteractable(false);
        engine::ui::Label* note =
            kit::Text(world, "LinksNote", &about->object(), {1100, 120},
                      "Web links are not set up on this computer.", 52, kit::Look::OnPanel);
        kit::Place(note->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -540}, {1100, 120});
    }
    // The keys and game controller buttons of the levels, on a screen of their own.
    engine::ui::Button* controls = kit::MakeButton(world, "Controls", content, {900, 190}, "Controls",
                                                   style, [] {
                                                       // The click is played here because no SettingsMenu
                                                       // method stands behind this button; the two link
                                                       // buttons get theirs from the methods they call.
                                                       presentation::PlayUIClick();
                                                       app::GlobalState::LoadScene(CONTROLS_MENU);
                                                   });
    // Clears the taller form of the panel above: from -1060 with a height of 700 it ends at -1760,
    // which leaves a gap of 100. With working links it ends at -1620 and the gap is 240.
    kit::Place(*controls, {0.5f, 1}, {0.5f, 1}, {0, -1860}, {900, 190});
}

}  // namespace menus
