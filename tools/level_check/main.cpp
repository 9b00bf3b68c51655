// level_check [--prove-goal] [--trace] [--shot FILE --at SECONDS [--theme N]] LEVEL_FILES...
//
// Proves each level file: with its stored solution placed the level completes within its run,
// with no piece placed it does not; --prove-goal also tries every placement of fewer pieces
// than the goal. Both runs also show the layout sound: marbles, cups, pickups and machinery
// start where every screen shows them, no marble is flung out through the side of the screen
// and no platform is stopped short by the machine; and every piece the level offers has room on
// every attachment point, in each of its start positions. Prints one line of figures per level and
// exits 1 if any level fails.
//
// --report runs every placement of each level's inventory (at most --budget of them, fewest
// pieces first) and prints the solver table: placements, how many solve, the fewest pieces that
// do, and whether one piece more than the goal solves (two stars).
//
// --shot draws the first file's level (with its solution, in the theme) at SECONDS after Go
// (negative: before Go) into a PNG, with the software renderer.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/constants.h"
#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/platform/content_folder.h"
#include "engine/render/engine_services.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "level/file/level_run.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "tools/level_check/level_checker.h"
#include "tools/level_check/solver_report.h"

namespace {

int Shot(const std::filesystem::path& levelFile, const std::string& out, float at, int theme) {
    std::string error;
    auto file = level::LoadLevelFile(levelFile, &error);
    if (!file) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Runtime::Options options;
    options.headless = true;
    engine::Runtime runtime(options);
    engine::render::EngineServicesOptions servicesOptions;
    servicesOptions.drawEveryFrame = false;
    auto services = engine::render::InstallEngineServices(runtime, servicesOptions, &error);
    if (!services) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 1;
    }
    app::AppConfig config;
    runtime.services().Provide<app::AppConfig>(&config);
    auto data =
        std::filesystem::temp_directory_path() / ("level_check_" + std::to_string(::getpid()));
    config.dataFolder = data;
    config.contentFolder = engine::platform::FindContentFolder(app::Constants::FOLDER_NAME);
    config.startTheme = theme;
    engine::render::RenderSystem* render = services->render;
    config.atlasLoader = [render](const std::filesystem::path& folder) {
        auto atlas = std::make_shared<engine::render::SpriteAtlas>(render->device());
        return atlas->Load(folder,
                           engine::render::ChooseAtlasScale(render->layout().gameArea.height))
                   ? atlas
                   : nullptr;
    };
    runtime.world().CreateObject("GlobalState")->AddComponent<app::GlobalState>();

    bool saved = false;
    level::LevelRunOptions run;
    run.withScreen = true;
    auto save = [&](engine::Runtime& rt) {
        saved = render->SaveScreenshot(rt, out, &error);
        if (!saved) std::fprintf(stderr, "level_check: %s\n", error.c_str());
    };
    run.onFrame = [&](engine::Runtime& rt, level::LevelState& state) {
        if (!saved && at >= 0.0f && state.GetTimeSinceRunStarted() >= at) save(rt);
    };
    if (at < 0.0f) {
        // Before Go: build, place, settle, draw.
        run.onFrame = nullptr;
        level::LevelSceneOptions sceneOptions;
        sceneOptions.withApplicationObject = false;
        level::LevelState* state = level::BuildLevelScene(runtime.world(), *file, sceneOptions);
        runtime.StepFrames(2);
        level::PlaceSolution(*state, *file);
        runtime.StepFrames(6);
        save(runtime);
    } else {
        level::RunLevel(runtime, *file, run);
        // Past the completion: the window slides in over the machine.
        for (int frame = 0; frame < 600 && !saved; ++frame) {
            runtime.StepFrames(1);
            level::LevelState* state = level::LevelState::Of(runtime);
            if (state && state->GetTimeSinceRunStarted() >= at) save(runtime);
        }
        if (!saved) save(runtime);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    tools::CheckOptions options;
    std::vector<std::filesystem::path> files;
    std::string shot;
    float at = 1.0f;
    int theme = 0;
    bool report = false;
    bool header = true;
    long budget = 3000;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--prove-goal") {
            options.proveGoal = true;
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--budget" && i + 1 < argc) {
            budget = std::atol(argv[++i]);
        } else if (arg == "--no-header") {
            header = false;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (arg == "--at" && i + 1 < argc) {
            at = std::strtof(argv[++i], nullptr);
        } else if (arg == "--theme" && i + 1 < argc) {
            theme = std::atoi(argv[++i]);
        } else if (arg == "--help" || arg == "-h") {
            std::printf(
                "usage: level_check [--prove-goal] [--trace] [--shot FILE --at SECONDS [--theme "
                "N]] [--report [--budget N] [--no-header]] LEVEL_FILES...\n");
            return 0;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "level_check: no level files given\n");
        return 2;
    }
    if (!shot.empty()) return Shot(files.front(), shot, at, theme);
    if (report) {
        if (header) std::printf("%s\n", tools::FormatReportHeader().c_str());
        for (const auto& file : files) {
            std::printf("%s\n", tools::FormatReportRow(tools::ReportLevel(file, budget)).c_str());
            std::fflush(stdout);
        }
        return 0;
    }

    int failed = 0;
    for (const auto& file : files) {
        tools::LevelCheck check = tools::CheckLevel(file, options);
        std::printf("%s\n", tools::FormatCheck(check).c_str());
        if (!check.ok()) ++failed;
    }
    std::printf("%zu levels, %d failed\n", files.size(), failed);
    return failed == 0 ? 0 : 1;
}
