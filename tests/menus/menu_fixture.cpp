/*
 * Starts a complete game without a window and drives it frame by frame. Boot drops the old
 * runtime, puts a save file in place, fills the configuration and the screen, then adds the
 * systems, the scenes and the application object with its sound players. The other helpers feed
 * input and step frames, or read state back from the world and the mixer. Configuration, mixer and
 * sound context belong to the fixture and are used by each runtime in turn, so the runtime has to
 * go before they do.
 */
#include "tests/menus/menu_fixture.h"

#include <fstream>

#include "engine/ui/focus/focus_navigator.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "menus/menu_scenes.h"
#include "tests/save/current_file_bytes.h"
#include "menus/theme_manager/theme_manager_window.h"

namespace menus::test {

namespace {

// Makes a mono clip of one constant level at 48000 samples a second: 2 seconds give 96000 samples.
// The name tells the clips apart.
engine::audio::AudioClipPtr MakeClip(double seconds, const std::string& name) {
    return engine::audio::AudioClip::Create(
        std::vector<float>(static_cast<std::size_t>(seconds * 48000), 0.25f), 1, 48000, name);
}

}  // namespace

app::Settings MenuFixture::DefaultSettings() {
    app::Settings settings;
    settings.webBaseAddress = "https://gizmodrome.test";
    settings.supportEmail = "help@gizmodrome.test";
    return settings;
}

// Takes effect at the next Boot and stays in force for later ones, because saveFile is not emptied
// after it is written.
void MenuFixture::UseSaveFileOfTestGroup(std::uint32_t testGroup) {
    saveFile = save::testing::FileOfTestGroup(testGroup);
}

void MenuFixture::UseUnreadableSaveFile() {
    saveFile = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
}

void MenuFixture::Boot(int width, int height, int theme, app::Settings settings) {
    runtime.reset();  // the old game saves as it quits
    // Written after the old runtime is gone, since its save on quitting could otherwise replace
    // these bytes. With no file set, whatever the folder holds stays, so progress can pass from
    // one Boot to the next.
    if (!saveFile.empty()) {
        std::ofstream out(data.path() / save::PersistentStateSaverV1::NEW_DATA_FILENAME,
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(saveFile.data()),
                  static_cast<std::streamsize>(saveFile.size()));
    }

    config = app::AppConfig{};
    config.dataFolder = data.path();
    config.contentFolder = contentFolder;
    config.settings = std::move(settings);
    config.startTheme = theme;
    config.themeManagerPrefab = menus::BuildThemeManager;
    if (atlasLoader) config.atlasLoader = atlasLoader;
    engine::platform::Screen& screen = engine::platform::CurrentScreen();
    // Starting from a fresh screen removes a cut-out left by an earlier setup. A test that wants
    // one sets safeArea after Boot.
    screen = engine::platform::Screen{};
    screen.width = width;
    screen.height = height;
    screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};

    runtime = std::make_unique<engine::Runtime>();
    // The runtime gets a pointer to the fixture's own config, which therefore has to outlive it.
    runtime->services().Provide<app::AppConfig>(&config);
    input = &runtime->AddSystem(std::make_unique<engine::input::Input>());
    input->SetScreenSize(width, height);
    render = &runtime->AddSystem(std::make_unique<engine::render::RenderSystem>(
        makeDevice ? makeDevice(width, height)
                   : std::make_unique<engine::render::NullDevice>(width, height)));
    engine::ui::UiSystem::Ensure(*runtime);
    engine::ui::FocusNavigator::Ensure(*runtime);
    launch::RegisterScenes(*runtime);
    // Stand-ins for the scenes the menus lead to.
    app::SceneCatalogue catalogue;
    auto standIn = [](engine::World& world) { app::AddApplicationObject(world); };
    for (const auto& [num, name] : catalogue.levelNumToLevelName())
        runtime->scenes().Register(name, standIn);
    runtime->scenes().Register(app::scenes::MINIGAME_MENU, standIn);
    runtime->scenes().Register(app::scenes::DAILY_PUZZLE_MENU, standIn);

    for (std::size_t i = 0; i < audio::ThemeSounds::SLOT_COUNT; ++i) {
        // Slots before FIRST_STINGER get 30 second clips and the rest 2 second ones.
        context.sounds.SetSlot(i, MakeClip(i < audio::ThemeSounds::FIRST_STINGER ? 30.0 : 2.0,
                                           std::string(audio::ThemeSounds::SLOT_NAMES[i])));
    }
    // The application object first, as the game's first scene makes it, with its players.
    engine::Object* app = runtime->world().CreateObject("GlobalState");
    global = app->AddComponent<app::GlobalState>();
    // Records the address and reports success, so no browser is started.
    global->links().opener = [this](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    music = app->AddComponent<audio::MusicManager>(context, mixer);
    effects = app->AddComponent<audio::SoundEffectsManager>(context, mixer, POOL);
    global->musicManager = music;
    global->soundEffectsManager = effects;
    // Without these two marks the save would count as a very first start.
    if (!firstStart) {
        global->GetPersistentState().SetFirstTutorialCompleted();
        global->GetPersistentState().SetHasAnsweredFirstStartAgreement();
    }
    Step();
}

void MenuFixture::TearDown() {
    // Done here and not left to the destructor: members are destroyed in reverse order, so the
    // mixer and the context, declared after the runtime, would go before the players built on
    // them.
    runtime.reset();
    engine::platform::CurrentScreen() = engine::platform::Screen{};
}

// A failed ASSERT leaves only this helper, not the calling test, which then runs on.
void MenuFixture::Open(const std::string& scene) {
    ASSERT_NE(app::GlobalState::LoadScene(scene), nullptr);
    Step(3);
    ASSERT_EQ(ActiveScene(), scene);
}

engine::Object* MenuFixture::Find(const std::string& name) const {
    return runtime->world().FindByName(name);
}

engine::Vec2 MenuFixture::CentreOf(const engine::Object& object) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    return rect ? rect->ScreenRect().center() : engine::Vec2{};
}

void MenuFixture::Step(int frames) {
    runtime->StepFrames(frames);
}

// Down and up fall in separate frames so that the interface sees a press and then a release. The
// extra frame lets a requested scene load.
void MenuFixture::Tap(engine::Vec2 screen) {
    input->FingerDown(0, screen);
    Step();
    input->FingerUp(0, screen);
    Step(2);
}

void MenuFixture::TapObject(const std::string& name) {
    engine::Object* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    Tap(CentreOf(*o));
}

void MenuFixture::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    input->FingerDown(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 8 steps the finger moves by an eighth of the way per frame and ends exactly on the
        // target before it is lifted.
        input->FingerMove(
            0, engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    input->FingerUp(0, to);
    Step();
}

void MenuFixture::PressBack() {
    input->KeyDown(engine::input::Key::Back);
    Step();
    input->KeyUp(engine::input::Key::Back);
    Step(2);
}

int MenuFixture::Clicks() const {
    int clicks = 0;
    // A slot counts when it holds the click clip and is playing. Other effects in the pool are
    // passed over.
    for (const audio::AudioSource& slot : effects->audioSourceSlots) {
        clicks += slot.clip() == context.sounds.uiButtonClick && slot.isPlaying();
    }
    return clicks;
}

void MenuFixture::ResetClicks() {
    for (audio::AudioSource& slot : effects->audioSourceSlots) slot.SetClip(nullptr);
}

float MenuFixture::MusicLoudness() const {
    if (!music->audioSource.isPlaying()) return 0.0f;
    // Read from the mixer voice, so it is the loudness in effect and not the stored percentage.
    return mixer.Params(music->audioSource.voice()).volume;
}

}  // namespace menus::test
