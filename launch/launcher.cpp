#include "launch/launcher.h"

#include <cstdio>
#include <cstdlib>
#include <future>

#include "analytics/analytics_manager.h"
#include "app/app_config.h"
#include "app/application_object.h"
#include "app/constants.h"
#include "app/controls/control_bindings.h"
#include "app/controls/window_memory.h"
#include "app/scene_catalogue.h"
#include "app/global_state.h"
#include "daily/hookup/daily_puzzle_hookup.h"
#include "launch/scene_registry.h"
#include "launch/start_atlases.h"
#include "launch/startup_clock.h"
#include "audio/clip_cache.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/platform/content_folder.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/storage.h"
#include "engine/render/atlas_prefetch.h"
#include "engine/render/engine_services.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sdl/sdl_window_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/anim/tween_system.h"
#include "engine/ui/focus/focus_navigator.h"
#include "engine/ui/start_text_cache.h"
#include "engine/ui/ui_system.h"
#include "menus/showcases/low_battery_warning.h"
#include "themes/theme.h"
#include "themes/theme_source.h"
#include "menus/theme_manager/theme_manager_window.h"
#include "themes/theme_list.h"

namespace launch {

// The composition root speaks the application core's names throughout.
using namespace app;

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void Configure(AppConfig& config, const CommandLine& options) {
    config.dataFolder = options.dataDir.empty() ? engine::platform::Storage::DefaultDataFolder(Constants::FOLDER_NAME)
                                                : std::filesystem::path(options.dataDir);
    config.contentFolder = engine::platform::FindContentFolder(Constants::FOLDER_NAME);
    config.settings = Settings::Load(engine::platform::Storage::DefaultConfigFolder(Constants::FOLDER_NAME));
    config.startTheme = options.theme;
    config.startDailyPuzzle = options.dailyPuzzle;
    config.audioCacheFolder = engine::platform::Storage::DefaultCacheFolder(Constants::FOLDER_NAME) / "audio";
    config.themeManagerPrefab = menus::BuildThemeManager;
    config.lowBatteryWarningPrefab = menus::BuildLowBatteryWarning;
    config.addServices = [](GlobalState& globalState) {
        analytics::AddAnalyticsManager(globalState);
        daily::DailyPuzzleHookup::AddTo(globalState);
    };
}

engine::render::EngineServicesOptions ServicesFor(const CommandLine& options,
                                                  const AppConfig& config) {
    engine::render::EngineServicesOptions services;
    using Device = engine::render::EngineServicesOptions::Device;
    if (!options.headless) {
        services.device = Device::Window;
        services.width = 0;  // let the window pick a 9:16 size from the display
        services.height = 0;
    } else {
        services.device = options.renderer == "null" ? Device::Null : Device::Offscreen;
        services.width = options.width;
        services.height = options.height;
    }
    // Headless runs draw only the frame a screenshot asks for: software frames are costly and
    // nobody watches the others.
    services.drawEveryFrame = !options.headless;
    services.inputScript = options.inputFile;
    services.screenshotFolder = config.dataFolder;
    return services;
}

// A player who closes the window waits for nothing but their progress: it is written here, and
// the process ends without taking the game apart (closing the sound card alone waits for its
// thread's next buffer; freeing textures, clips and threads one by one is the system's job done
// slowly). Headless runs, which tests and tools drive, tear down in full.
[[noreturn]] void LeaveWithoutTeardown() {
    if (GlobalState::instance) GlobalState::instance->OnApplicationQuit();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

int Launch(const CommandLine& options, std::chrono::steady_clock::time_point programStart) {
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "gizmodrome: there is no display to open a window on (DISPLAY and "
                     "WAYLAND_DISPLAY are unset).\nRun it headless instead, for example:\n\n"
                     "  gizmodrome --headless --frames 600 --screenshot shot.png\n\n");
        return 1;
    }
    if (options.headless) {
        // No window and no sound card, whatever the desktop offers.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    AppConfig config;
    Configure(config, options);
    if (options.theme >= 0) {
        const std::size_t installed = themes::ThemeList::Load(config.contentFolder / "themes").size();
        if (static_cast<std::size_t>(options.theme) >= installed) {
            std::fprintf(stderr, "gizmodrome: --theme %d: the installed themes are 0 to %zu\n",
                         options.theme, installed == 0 ? std::size_t{0} : installed - 1);
            return 2;
        }
    }
    // One game per data folder, held until the process ends: a second one would undo the first
    // one's progress when it saved. It stops here, before anything is read or written.
    std::string lockError;
    auto dataLock = engine::platform::DataFolderLock::Acquire(config.dataFolder, &lockError);
    if (!dataLock) {
        std::fprintf(stderr, "gizmodrome: %s\n", lockError.c_str());
        return 1;
    }
    // The level files are read on a worker while the window opens: the menu's first frame waits
    // for their scenes to be registered, not for ninety files to be parsed.
    auto levelsRead = std::async(std::launch::async, level::ReadLevelFiles, config.contentFolder / "levels");
    auto configFolder = engine::platform::Storage::DefaultConfigFolder(Constants::FOLDER_NAME);
    const auto cacheFolder = engine::platform::Storage::DefaultCacheFolder(Constants::FOLDER_NAME);
    if (options.verbose) {
        std::fprintf(stderr, "gizmodrome: data in %s, cache in %s, config in %s\n",
                     config.dataFolder.c_str(), cacheFolder.c_str(), configFolder.c_str());
    }
    ControlBindings controls = ControlBindings::Load(configFolder);

    // The menu's atlases are read or drawn on a worker while the window's renderer is made (a
    // tenth of a second of its own); made before the runtime, so it outlives every load.
    const auto atlasCache = cacheFolder / "atlases";
    std::unique_ptr<engine::render::AtlasPrefetch> prefetch;

    engine::Runtime::Options runtimeOptions;
    runtimeOptions.headless = options.headless;
    runtimeOptions.seed = options.seed;
    runtimeOptions.maxFrames = options.frames;
    engine::Runtime runtime(runtimeOptions);
    runtime.services().Provide<AppConfig>(&config);
    runtime.services().Provide<ControlBindings>(&controls);

    auto startupClock = std::make_unique<StartupClock>(programStart);
    const StartupClock* startup = startupClock.get();
    std::string error;
    auto serviceOptions = ServicesFor(options, config);
    if (!options.headless) {
        serviceOptions.windowPlacement = WindowMemory::Load(configFolder);
        serviceOptions.windowOpened = [&](int width, int height) {
            auto scale = engine::render::ChooseAtlasScale(
                engine::render::ScreenLayout::Letterbox(width, height).gameArea.height);
            prefetch = std::make_unique<engine::render::AtlasPrefetch>(
                StartAtlases::Guess(config.contentFolder / "themes", options.theme, atlasCache), scale,
                atlasCache);
        };
    }
    if (!options.headless) {
        engine::platform::QuitSignals::Install();
        runtime.SetFrameRest(engine::platform::QuitSignals::RestUntil);
    }
    auto services = engine::render::InstallEngineServices(runtime, serviceOptions, &error);
    if (!services) {
        std::fprintf(stderr, "gizmodrome: %s\n", error.c_str());
        return 1;
    }
    startup->Note("engine services and window made");
    if (services->window) {
        services->window->onApplicationPause = [](bool paused) {
            if (GlobalState::instance) GlobalState::instance->OnApplicationPause(paused);
        };
    }
    // Installed up front, so none is first added from inside another system's step.
    auto& ui = engine::ui::UiSystem::Ensure(runtime);
    // The first screen's texts come from the cache folder when they were drawn at the last
    // start; the cache learns what this start asks until its first picture is shown.
    auto startTexts = std::make_unique<engine::ui::StartTextCache>(
        engine::ui::CreateTtfTextRasterizer(), cacheFolder / "text");
    startupClock->WhenFirstFrameShown([texts = startTexts.get(), startup] {
        texts->EndOfStart();
        if (texts->answeredFromFile() > 0) startup->Note("texts from the cache folder");
    });
    ui.SetTextRasterizer(std::move(startTexts));
    // The key focus is framed in the theme's accent colour (its second).
    engine::ui::FocusNavigator::Ensure(runtime).SetHighlightColorSource(
        [&runtime]() -> std::optional<engine::render::Color> {
            const themes::ThemeSource* source = themes::ThemeSource::Of(runtime);
            const themes::Theme* theme = source ? source->CurrentTheme() : nullptr;
            if (!theme) return std::nullopt;
            return theme->GetColor(1);
        });
    engine::anim::TweenSystem::Of(runtime);
    // Theme atlases are drawn for the game area's height, on the window's device; their packed
    // pages are kept in the user's cache folder, so a start with unchanged art draws no SVG.
    engine::render::RenderSystem* render = services->render;
    config.atlasLoader = [render, startup, &prefetch, atlasCache](const std::filesystem::path& folder) {
        const auto began = StartupClock::Clock::now();
        auto atlas = std::make_shared<engine::render::SpriteAtlas>(render->device());
        auto scale = engine::render::ChooseAtlasScale(render->layout().gameArea.height);
        auto prepared = prefetch ? prefetch->Take(folder, scale) : std::nullopt;
        const bool early = prepared.has_value();
        const bool loaded = early ? atlas->Install(std::move(*prepared)) : atlas->Load(folder, scale, atlasCache);
        if (loaded) StartAtlases::Remember(atlasCache, folder);
        const std::string what = " " + folder.parent_path().parent_path().filename().string() + "/" +
                                 folder.filename().string() + (atlas->fromCache() ? " (cached" : " (drawn") +
                                 (early ? ", ahead)" : ")");
        startup->Note("atlas", what.c_str(), began);
        return loaded ? atlas : nullptr;
    };
    runtime.AddSystem(std::make_unique<engine::audio::AudioSystem>(
        engine::audio::CreateAudioDevice(options.headless)));
    runtime.AddSystem(std::move(startupClock));

    RegisterScenes(runtime, levelsRead.get());
    std::string start = options.scene.empty() ? DEFAULT_START_SCENE : options.scene;
    SceneCatalogue catalogue;
    bool gameScene = catalogue.GetLevelNumFromLevelName(start) != 0 || start.starts_with("MiniGame.");
    if (!runtime.scenes().Has(start) && gameScene) {
        // A level or minigame not built yet: the same coming-soon screen its menu button shows.
        ComingSoonTarget() = start;
        start = COMING_SOON_SCENE;
    }
    if (!runtime.scenes().LoadSceneAsync(start)) {
        std::fprintf(stderr, "gizmodrome: no scene is called '%s'\n", start.c_str());
        return 2;
    }
    runtime.Run();
    // The window opens where the player left it next time.
    if (services->window && services->sdlDevice)
        WindowMemory::SaveIfMoved(configFolder, serviceOptions.windowPlacement, services->sdlDevice->Placement());
    if (options.printScene) std::printf("%s\n", runtime.scenes().activeSceneName().c_str());

    if (!options.screenshot.empty()) {
        if (!services->render->SaveScreenshot(runtime, options.screenshot, &error)) {
            std::fprintf(stderr, "gizmodrome: screenshot failed: %s\n", error.c_str());
            return 1;
        }
    }
    if (services->window) LeaveWithoutTeardown();
    return 0;
}

}  // namespace launch
