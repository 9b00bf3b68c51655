#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "app/application_object.h"
#include "launch/scene_registry.h"
#include "audio/audio_context.h"
#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"
#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/platform/temp_folder.h"

namespace menus::test {

// The players' view of the application: the progress store's volumes and a theme whose every
// slot holds a clip of its own, so a test can tell which sound played.
struct StoreAudioContext : audio::AudioContext {
    audio::ThemeSounds sounds;
    const audio::ThemeSounds* GetThemeSounds() const override { return &sounds; }
    int GetThemeCounter() const override {
        return app::GlobalState::instance ? app::GlobalState::instance->GetThemeCounter() : 0;
    }
    float GetMusicVolume() const override {
        return app::GlobalState::instance
                   ? app::GlobalState::instance->GetPersistentState().GetMusicVolume()
                   : 0;
    }
    float GetSoundEffectsVolume() const override {
        return app::GlobalState::instance
                   ? app::GlobalState::instance->GetPersistentState().GetSoundEffectsVolume()
                   : 0;
    }
    bool IsFastForwarding() const override {
        return app::GlobalState::instance && app::GlobalState::instance->IsFastForwarding();
    }
};

// The game as a player meets it, without a window: input, a null render target of the given
// size, the UI system with the real text rasterizer, the shipped themes (without atlases:
// nothing is drawn, every layout and text metric is real), the application object with both
// players over a mixer without a device, and every scene the game registers. Level and
// minigame scenes are stand-ins that only record that they were loaded.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr int POOL = 12;

    void SetUp() override { Boot(720, 1280); }
    void TearDown() override;

    // Starts the game on a screen of that size (pixels) with the settings (service and link
    // addresses) and the theme asked for.
    void Boot(int width, int height, int theme = 0, app::Settings settings = DefaultSettings());
    static app::Settings DefaultSettings();
    // A save file Boot puts in the data folder before the game starts: the current format
    // with a fresh state in the given test group (24 or 25: medals are shown to group 25), or
    // bytes that cannot be read.
    void UseSaveFileOfTestGroup(std::uint32_t testGroup);
    void UseUnreadableSaveFile();

    // Loads a scene through the application object and runs its first frames.
    void Open(const std::string& scene);
    const std::string& ActiveScene() const { return runtime->scenes().activeSceneName(); }

    // The object of that name in the running scene, or null.
    engine::Object* Find(const std::string& name) const;
    template <class T>
    T* FindComponent() const {
        return runtime->world().FindObjectOfType<T>(true);
    }
    // Screen-pixel centre of an element.
    static engine::Vec2 CentreOf(const engine::Object& object);

    // A finger down and up at a screen point, a frame each, then a frame for the load.
    void Tap(engine::Vec2 screen);
    void TapObject(const std::string& name);
    // A finger dragged between two screen points over some frames, then lifted.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    void PressBack();
    void Step(int frames = 1);

    // How many button clicks are sounding (the mixer's clock stands still in these tests, so
    // every click played since ResetClicks still sounds, up to the pool's size).
    int Clicks() const;
    void ResetClicks();
    // The music voice's loudness now (0 when no song plays).
    float MusicLoudness() const;

    // Where Boot finds the game's content: the shipped content unless a test points elsewhere.
    std::filesystem::path contentFolder = std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "content";
    engine::test::TempFolder data;
    app::AppConfig config;
    std::unique_ptr<engine::Runtime> runtime;
    engine::input::Input* input = nullptr;
    engine::render::RenderSystem* render = nullptr;
    engine::audio::Mixer mixer{48000, 32};
    StoreAudioContext context;
    audio::MusicManager* music = nullptr;
    audio::SoundEffectsManager* effects = nullptr;
    app::GlobalState* global = nullptr;
    std::vector<std::string> opened;     // addresses the game asked the browser to open
    std::vector<std::uint8_t> saveFile;  // written by Boot when not empty
    // Set before Boot by tests that look at pixels: the render target (a null device when
    // unset) and the loader of the themes' atlases (none when unset).
    std::function<std::unique_ptr<engine::render::GraphicsDevice>(int width, int height)> makeDevice;
    themes::Theme::AtlasLoader atlasLoader;
    // Boot starts as a player who has been through the first-start slides and agreed, unless
    // a test of the very first start asks otherwise (then Boot again).
    bool firstStart = false;
};

}  // namespace menus::test
