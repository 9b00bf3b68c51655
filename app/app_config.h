#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/settings.h"
#include "themes/theme.h"

namespace engine {
class Object;
class Runtime;
class World;
}  // namespace engine

namespace app {

class GlobalState;

// Builds a window (theme manager, low-battery notice) into the world; returns its root.
using ObjectTemplate = std::function<engine::Object*(engine::World&)>;

// Where the application object finds its files and services. The launcher fills it before the
// first scene starts and serves it on the runtime; tests serve one with temporary folders.
struct AppConfig {
    std::filesystem::path dataFolder;     // save file and daily catalogue
    std::filesystem::path contentFolder;  // levels, themes, music
    Settings settings;
    bool testMode = false;                // the progress store's test-mode file names
    int startTheme = -1;                  // a theme asked for on the command line
    int startDailyPuzzle = -1;            // a daily puzzle index asked for on the command line
    themes::Theme::AtlasLoader atlasLoader;  // turns a theme's SVG folders into atlases
    // Where rendered music and effects are kept between starts; none renders every time.
    std::optional<std::filesystem::path> audioCacheFolder;
    // The theme manager window the application object opens (ShowThemeManager); the window
    // lives in a library above this one, so the program hands it over.
    ObjectTemplate themeManagerPrefab;
    // The low-battery window (ShowLowBatteryWarning), handed over the same way.
    ObjectTemplate lowBatteryWarningPrefab;
    // Adds the services that live in libraries above this one (the analytics client) to the
    // application object, once, when it is established.
    std::function<void(GlobalState&)> addServices;

    // The configuration served on the runtime; without one, the defaults (no folders, no
    // settings, no templates).
    static const AppConfig& Of(const engine::Runtime& runtime);
};

}  // namespace app
