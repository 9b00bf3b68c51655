// Memory across theme switches: the game started headless with the software renderer (real
// textures), each scene opened in turn, and in it the five themes switched round 50 times, a
// frame drawn after every switch. Prints the process's resident memory after the first switch
// and after the 50th, per scene, and after the 46th (the last switch to the first one's theme,
// since themes differ in size: the growth column compares those two); a growth of more than a
// few MB means something of the old themes stays behind. Prints figures; judges nothing.
//
// Each switch waits until the new theme's sounds are all made, as a player who stays a few
// seconds would: otherwise the figures measure how far the sound worker got. The sounds come
// from a cache in the build folder, filled by an unmeasured first round (slow the first time,
// as the SoundFont renders every clip once).
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "audio/theme_audio.h"
#include "engine/anim/tween_system.h"
#include "engine/core/runtime.h"
#include "engine/render/engine_services.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/focus/focus_navigator.h"
#include "engine/ui/ui_system.h"
#include "launch/scene_registry.h"
#include "level/rules/level_state.h"
#include "menus/theme_manager/theme_manager_window.h"

namespace {

constexpr int SWITCHES = 50;
constexpr int THEMES = 5;

// Resident set size of this process in MB, from /proc, after the allocator has handed back
// what it holds free: what stays is what is still in use.
double ResidentMb() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return 0.0;
}

struct Figures {
    double afterFirst = 0.0, afterLast = 0.0, sameThemeLast = 0.0;
    std::size_t texturesFirst = 0, texturesLast = 0;
};

Figures SwitchRound(const std::string& scene, const std::filesystem::path& data, int switches) {
    app::AppConfig config;
    config.contentFolder = std::filesystem::path(GIZMO_BENCH_SOURCE_DIR) / "content";
    config.dataFolder = data;
    config.startTheme = 0;
    config.themeManagerPrefab = menus::BuildThemeManager;
    config.audioCacheFolder = std::filesystem::path(GIZMO_BENCH_CACHE_DIR) / "audio";
    engine::Runtime runtime(engine::Runtime::Options{true, 1, -1});
    runtime.services().Provide<app::AppConfig>(&config);
    engine::render::EngineServicesOptions options;
    options.device = engine::render::EngineServicesOptions::Device::Offscreen;
    options.drawEveryFrame = false;
    auto services = engine::render::InstallEngineServices(runtime, options);
    if (!services) return {};
    engine::ui::UiSystem::Ensure(runtime);
    engine::ui::FocusNavigator::Ensure(runtime);
    engine::anim::TweenSystem::Of(runtime);
    engine::render::RenderSystem* render = services->render;
    config.atlasLoader = [render](const std::filesystem::path& folder) {
        auto atlas = std::make_shared<engine::render::SpriteAtlas>(render->device());
        auto scale = engine::render::ChooseAtlasScale(render->layout().gameArea.height);
        return atlas->Load(folder, scale, std::filesystem::path(GIZMO_BENCH_CACHE_DIR) / "atlases") ? atlas : nullptr;
    };
    launch::RegisterScenes(runtime);
    if (!runtime.scenes().LoadSceneAsync(scene)) return {};
    runtime.StepFrames(4);
    if (level::LevelState* state = level::LevelState::Of(runtime)) state->Run();
    runtime.StepFrames(2);

    Figures f;
    engine::render::Image picture;
    for (int i = 1; i <= switches; ++i) {
        app::GlobalState& game = *app::GlobalState::instance;
        game.SetTheme(static_cast<std::uint8_t>(i % THEMES));
        if (game.themeAudio()) game.themeAudio()->WaitUntilDone();
        runtime.StepFrames(2);
        render->CaptureFrame(runtime, picture);
        // The last switch to the first one's theme: the fair comparison, theme for theme.
        if (i % THEMES == 1 % THEMES) f.sameThemeLast = ResidentMb();
        if (i == 1) {
            f.afterFirst = ResidentMb();
            f.texturesFirst = render->device().textureCount();
        }

    }
    f.afterLast = ResidentMb();
    f.texturesLast = render->device().textureCount();
    return f;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "gizmodrome-bench-theme-switch";
    const char* scenes[] = {"Level.005",
                            app::scenes::MAIN_MENU,
                            app::scenes::TWO_CUP_MENU,
                            app::scenes::JEWEL_COLLECT_MENU,
                            app::scenes::MINIGAME_MENU,
                            app::scenes::DAILY_PUZZLE_MENU,
                            app::scenes::SETTINGS_MENU};
    // Fills the caches of packed atlases and rendered sounds: every theme once.
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    SwitchRound(app::scenes::SETTINGS_MENU, data, THEMES);
    std::printf("%-20s %11s %12s %22s %8s %18s\n", "scene", "RSS 1st MB", "RSS 50th MB",
                "46th (1st's theme) MB", "growth", "textures 1st/50th");
    for (const char* scene : scenes) {
        std::filesystem::remove_all(data, ignored);
        std::filesystem::create_directories(data, ignored);
        Figures f = SwitchRound(scene, data, SWITCHES);
        std::printf("%-20s %11.1f %12.1f %22.1f %+8.1f %12zu/%zu\n", scene, f.afterFirst, f.afterLast,
                    f.sameThemeLast, f.sameThemeLast - f.afterFirst, f.texturesFirst, f.texturesLast);
    }
    std::filesystem::remove_all(data);
    return 0;
}
