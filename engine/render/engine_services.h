#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/window_placement.h"
#include "engine/render/screen_layout.h"

namespace engine {
class Runtime;
}
namespace engine::input {
class Input;
class ScriptedInput;
}  // namespace engine::input

namespace engine::render {

class RenderSystem;
class SdlDevice;
class SdlWindowSystem;

// Installs the window, input and render systems into a runtime, for main, tests and tools.
//
// Systems are added in this order (the runtime calls them in order): the window's event pump
// (windowed runs only), Input, RenderSystem. Install before any other system that reads input
// in BeginFrame (UI) and before the first scene loads, so cameras and renderers created by
// the scene find the render system.
struct EngineServicesOptions {
    enum class Device {
        Window,     // a window on the display (hardware renderer, software fallback)
        Offscreen,  // SDL's software renderer into memory: pixels without a display
        Null,       // draws nothing (logic tests); screenshots fail
    };
    Device device = Device::Offscreen;
    // Offscreen / null: the render target in pixels. Window: the window's size in points, 0 to
    // let the window pick a 9:16 size from the display.
    int width = ScreenLayout::DEFAULT_WIDTH;
    int height = ScreenLayout::DEFAULT_HEIGHT;
    std::string windowTitle = "Gizmodrome";
    // Window: where the last start's window was (WindowPlacement); none opens a fresh one.
    std::optional<WindowPlacement> windowPlacement;
    // Window: called with the window's size in pixels once it is open, before its renderer is
    // made (the slow part of opening it), for work that can run meanwhile.
    std::function<void(int width, int height)> windowOpened;
    // A scripted input file (`--input FILE`); empty for none.
    std::filesystem::path inputScript;
    // False: frames are not drawn unless a screenshot asks (RenderSystem::SetDrawEveryFrame);
    // for headless runs that only write the last frame.
    bool drawEveryFrame = true;
    // Where F12 screenshots go (the game passes its data folder); empty: the working folder.
    std::filesystem::path screenshotFolder;
};

// What was installed; owned by the runtime, valid as long as it lives.
struct EngineServices {
    RenderSystem* render = nullptr;
    input::Input* input = nullptr;
    input::ScriptedInput* script = nullptr;  // null without an input script
    SdlWindowSystem* window = nullptr;       // null unless windowed
    SdlDevice* sdlDevice = nullptr;          // null for the null device
};

// Nothing (and a reason) when the window or renderer cannot be made or the input script cannot
// be read; the runtime is then left without these systems.
std::optional<EngineServices> InstallEngineServices(Runtime& runtime,
                                                    const EngineServicesOptions& options,
                                                    std::string* error = nullptr);

}  // namespace engine::render
