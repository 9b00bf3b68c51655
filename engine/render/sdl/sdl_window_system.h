#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/system.h"

union SDL_Event;

namespace engine::render {

class RenderSystem;
class SdlDevice;

// The window's event pump. Added to the runtime before the input system, so its BeginFrame
// drains SDL's queue before input is read. It handles the window's own keys and events:
//  - quit (window closed) asks the runtime to stop;
//  - F11 toggles desktop full screen;
//  - F12 saves a screenshot of the current frame into the screenshot folder as
//    "screenshot-YYYYMMDD-HHMMSS.png" (a counter is added when that name exists);
//  - resizes need nothing: the render system re-reads the drawable size every frame;
//  - minimising the window (or the system sending the game to the background) and restoring
//    it are told to onApplicationPause with true and false, once per change.
// Every event (those above included) then goes to the listener: the input translator.
class SdlWindowSystem : public System {
  public:
    using Listener = std::function<void(const SDL_Event&)>;

    SdlWindowSystem(SdlDevice& device, RenderSystem& render,
                    std::filesystem::path screenshotFolder);

    void SetListener(Listener listener) { listener_ = std::move(listener); }
    std::function<void(bool paused)> onApplicationPause;
    void BeginFrame(Runtime& runtime) override;

    // Path of the last screenshot F12 saved, empty before the first.
    const std::filesystem::path& lastScreenshot() const { return lastScreenshot_; }

  private:
    void SaveScreenshot(Runtime& runtime);
    void SetApplicationPaused(bool paused);

    SdlDevice& device_;
    RenderSystem& render_;
    std::filesystem::path folder_;
    std::filesystem::path lastScreenshot_;
    Listener listener_;
    bool applicationPaused_ = false;
};

}  // namespace engine::render
