#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/engine_services.h"
#include "level/file/level_file.h"
#include "level/file/level_scene_builder.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/rules/retry_snapshot.h"
#include "level/screen/level_camera.h"
#include "level/screen/piece_touches.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/save/current_file_bytes.h"

namespace level::test {

inline std::filesystem::path SourceDir() {
    return GIZMO_TEST_SOURCE_DIR;
}
inline std::filesystem::path LevelsDir() {
    return SourceDir() / "content" / "levels";
}

// A headless runtime with the null renderer and input, the application object's configuration
// on a temporary data folder with the small test themes (no art, no sound), and the sound log
// recording. Builds level scenes from files or from level records made in the test.
class LevelFixture : public ::testing::Test {
protected:
    // The screen-side companions the scene builder puts beside the level state.
    static LevelCamera& CameraOf(LevelState& s) { return *s.object().GetComponent<LevelCamera>(); }
    static PieceTouches& Touches(LevelState& s) { return *s.object().GetComponent<PieceTouches>(); }

    void SetUp() override {
        config = app::AppConfig{};
        // Table tests set up again for each case: each starts without a save file.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data.path(), ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
        config.dataFolder = data.path();
        config.contentFolder = SourceDir() / "tests" / "testdata";
        runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{true, 1, -1});
        runtime->services().Provide<app::AppConfig>(&config);
        engine::render::EngineServicesOptions services;
        services.device = device;
        services.drawEveryFrame = false;
        auto installed = engine::render::InstallEngineServices(*runtime, services);
        ASSERT_TRUE(installed.has_value());
        input = installed->input;
        RetrySnapshot::Clear();
        SoundLog::Clear();
        SoundLog::SetRecording(true);
    }
    void TearDown() override {
        runtime.reset();
        SoundLog::SetRecording(false);
        SoundLog::Clear();
        RetrySnapshot::Clear();
    }

    static LevelFile Load(const std::string& scene) {
        std::string error;
        auto file = LoadLevelFile(LevelsDir() / (scene + ".json"), &error);
        EXPECT_TRUE(file.has_value()) << error;
        return file.value_or(LevelFile{});
    }

    // Builds the level; with the application object unless told otherwise. Steps two frames
    // so every object has started.
    LevelState& Build(const LevelFile& file, bool withApplicationObject = true,
                      bool withScreen = false) {
        LevelSceneOptions options;
        options.withApplicationObject = withApplicationObject;
        options.withScreen = withScreen;
        LevelState* state = BuildLevelScene(runtime->world(), file, options);
        Frames(2);
        return *state;
    }

    // A minigame or daily puzzle scene: a level record whose level state is configured for
    // that mode before its set-up runs, with the level screen and (unless one was established)
    // the application object. Steps two frames.
    enum class Mode { Minigame, DailyPuzzle };
    LevelState& BuildMode(const LevelFile& file, Mode mode) {
        LevelState* state = nullptr;
        {
            engine::World::ConstructionScope scope(runtime->world());
            LevelSceneOptions options;
            options.withApplicationObject = app::GlobalState::instance == nullptr;
            state = BuildLevelScene(runtime->world(), file, options);
            if (mode == Mode::Minigame) {
                state->SetPlayMode(std::make_unique<MinigameMode>());
            } else {
                state->SetPlayMode(std::make_unique<DailyPuzzleMode>());
            }
        }
        Frames(2);
        return *state;
    }

    // The application object, established before any scene (as the first scene would).
    app::GlobalState& EstablishApplication() {
        return *runtime->world().CreateObject("GlobalState")->AddComponent<app::GlobalState>();
    }

    // A save file that is new but for its test group (data point 148), which decides whether
    // medals are shown (25) and other trials; read when the application object is established.
    void WriteSaveFileOfTestGroup(std::uint32_t testGroup) {
        std::vector<std::uint8_t> bytes = save::testing::FileOfTestGroup(testGroup);
        std::ofstream out(data.path() / save::PersistentStateSaverV1::NEW_DATA_FILENAME,
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // A stand-in for the theme manager window on the application object, counting how often
    // it was opened (the window itself belongs to the theme screens).
    void InstallFakeThemeManager() {
        themeManagerOpened = 0;
        Global().themeManagerPrefab = [this](engine::World& world) {
            ++themeManagerOpened;
            return world.CreateObject("ThemeManager");
        };
    }
    int themeManagerOpened = 0;

    void Frames(long n) { runtime->StepFrames(n); }
    // What the runtime draws with; a fixture that needs pictures sets it before SetUp.
    engine::render::EngineServicesOptions::Device device = engine::render::EngineServicesOptions::Device::Null;
    // Steps until the condition holds; false after `seconds` of frames at the current rate.
    template <class F>
    bool StepUntil(F&& condition, float seconds = 15.0f) {
        return runtime->StepUntil(condition, static_cast<long>(seconds * 60.0f));
    }
    app::GlobalState& Global() { return *app::GlobalState::instance; }
    save::PersistentStateSaverV1& Store() { return Global().GetPersistentState(); }

    // The screen pixel (y up) of a world point through the level's camera.
    engine::Vec2 ScreenOf(LevelState& state, engine::Vec2 world) {
        return state.GetMainCamera()->WorldToScreenPoint(world);
    }
    // One finger touch through the input system, one phase per frame.
    void TouchDown(engine::Vec2 screen) {
        input->FingerDown(0, screen);
        Frames(1);
    }
    void TouchMove(engine::Vec2 screen) {
        input->FingerMove(0, screen);
        Frames(1);
    }
    void TouchUp(engine::Vec2 screen) {
        input->FingerUp(0, screen);
        Frames(1);
    }

    engine::test::TempFolder data;
    app::AppConfig config;
    std::unique_ptr<engine::Runtime> runtime;
    engine::input::Input* input = nullptr;
};

// Small machines made in the tests, in the level camera's usual 2.8 x 4.4 area.
struct Machines {
    static PartSpec Part(const std::string& type, float x, float y,
                         const std::string& color = "Yellow") {
        PartSpec p;
        p.type = type;
        p.position = {x, y};
        p.color = color;
        return p;
    }
    static PartSpec Plank(engine::Vec2 from, engine::Vec2 to) {
        PartSpec p;
        p.type = "Plank";
        p.from = from;
        p.to = to;
        return p;
    }
    // A level record with the usual values and no parts.
    static LevelFile Empty(int levelNum = 5) {
        LevelFile f;
        f.scene = "Level.test";
        f.levelNum = levelNum;
        f.maxRunSeconds = 6.0f;
        f.nextLevel = "Level.next";
        f.associatedMenu = "Menu.Main";
        return f;
    }
    // Marbles of the given colours dropping one after another (0.3 apart in height) straight
    // into a cup of `cupColor` 1.5 below.
    static LevelFile DropIntoCup(const std::string& cupColor,
                                 std::initializer_list<const char*> marbles, int levelNum = 5) {
        LevelFile f = Empty(levelNum);
        float y = 0.6f;
        for (const char* color : marbles) {
            f.parts.push_back(Part("Ball", 0.0f, y, color));
            y += 0.3f;
        }
        f.parts.push_back(Part("Cup", 0.0f, -1.0f, cupColor));
        return f;
    }
};

}  // namespace level::test
