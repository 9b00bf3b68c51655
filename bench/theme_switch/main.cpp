// Memory across theme switches: the game started headless with the software renderer (real
// textures), each scene opened in turn, and in it the five themes switched round 50 times, a
// frame drawn after every switch. Prints the process's resident memory per scene after the 1st,
// 6th, 46th and 50th switch. The 1st, 6th and 46th land on the same theme (themes differ in
// size); between the 1st and the 6th the caches that fill on each theme's first use fill, so
// the growth column compares the 6th with the 46th: more than a few MB there means something of
// the old themes stays behind. Prints figures; judges nothing.
//
// Each switch waits until the new theme's sounds are all made, as a player who stays a few
// seconds would: otherwise the figures measure how far the sound worker got. The sounds come
// from a cache in the build folder, filled by an unmeasured first round (slow the first time,
// as the SoundFont renders every clip once).
#include <malloc.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
constexpr int SETTLE_FRAMES = 120;  // four seconds at the menus' 30 frames a second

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

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    // After the 1st switch, after the 6th (the same theme again, once every theme has been worn
    // and the caches that fill on a theme's first use are full), after the 46th (that theme the
    // last time) and after the last.
    double afterFirst = 0.0, afterRound = 0.0, afterLast = 0.0, sameThemeLast = 0.0;
    // Every reading on the first switch's theme from the 6th on (6th, 11th, ... 46th).
    std::vector<double> sameTheme;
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
        // Before a reading, the old theme's song plays out its fade and is let go (a song is
        // ~8 MB: read a moment earlier, it would be counted as kept).
        const bool reading = i == 1 || i % THEMES == 1 % THEMES || i == switches;
        if (reading) runtime.StepFrames(SETTLE_FRAMES);
        // The last switch to the first one's theme: the fair comparison, theme for theme.
        if (i % THEMES == 1 % THEMES) f.sameThemeLast = ResidentMb();
        if (i == 1 + THEMES) f.afterRound = f.sameThemeLast;
        if (i % THEMES == 1 % THEMES && i > THEMES) f.sameTheme.push_back(f.sameThemeLast);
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
    std::printf("%-20s %7s %7s %7s %7s %15s %15s %9s\n", "scene", "1st MB", "6th MB", "46th MB", "50th MB",
                "6th-21st (med)", "31st-46th (med)", "textures");
    for (const char* scene : scenes) {
        std::filesystem::remove_all(data, ignored);
        std::filesystem::create_directories(data, ignored);
        Figures f = SwitchRound(scene, data, SWITCHES);
        const std::size_t half = f.sameTheme.size() / 2;
        std::printf("%-20s %7.1f %7.1f %7.1f %7.1f %15.1f %15.1f %5zu/%zu\n", scene, f.afterFirst, f.afterRound,
                    f.sameThemeLast, f.afterLast, Median({f.sameTheme.begin(), f.sameTheme.begin() + half}),
                    Median({f.sameTheme.begin() + half, f.sameTheme.end()}), f.texturesFirst, f.texturesLast);
    }
    std::printf("(the 1st, 6th, 11th ... 46th switch land on the same theme; by the 6th the caches that fill on\n"
                " each theme's first use are full, and a song being let go makes a reading ~8 MB higher now and\n"
                " then; a leak shows as the later median above the earlier one)\n");
    std::filesystem::remove_all(data);
    return 0;
}
