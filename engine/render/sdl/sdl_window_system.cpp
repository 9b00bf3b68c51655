/*
 * Feeds the desktop's events into the running game at the start of each frame. BeginFrame empties
 * SDL's queue, turning events into quit requests, pause changes, full-screen switches, screenshots
 * or the loss of the device's kept frame, and then passes each event on to the listener, if there
 * is one. The layout is refreshed last, once the events that may have changed the window's size
 * are handled.
 */
#include "engine/render/sdl/sdl_window_system.h"

#include <SDL.h>

#include <ctime>

#include "engine/core/runtime.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_device.h"

namespace engine::render {

SdlWindowSystem::SdlWindowSystem(SdlDevice& device, RenderSystem& render,
                                 std::filesystem::path screenshotFolder)
    : device_(device), render_(render), folder_(std::move(screenshotFolder)) {}

void SdlWindowSystem::BeginFrame(Runtime& runtime) {
    // A quit signal caught by the platform code ends the game by the same request as closing the
    // window.
    if (platform::QuitSignals::Take()) runtime.RequestQuit();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                runtime.RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetApplicationPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetApplicationPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetApplicationPaused(false);
                // Uncovering the window may have damaged its picture, so the next frame is drawn
                // whole rather than in part.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) device_.ForgetKeptFrame();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                device_.ForgetKeptFrame();  // the kept picture's texture lost its pixels
                break;
            case SDL_KEYDOWN:
                // Holding F11 or F12 acts once. This leaves only the switch, so the listener still
                // receives the repeats.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) device_.SetFullscreen(!device_.fullscreen());
                if (event.key.keysym.sym == SDLK_F12) SaveScreenshot(runtime);
                break;
            default:
                break;
        }
        if (listener_) listener_(event);
    }
    // Resizes and full-screen changes show up as a new drawable size.
    render_.RefreshLayout();
}

// Minimizing and going to the background can both report the same pause; only a real change of
// state reaches the callback.
void SdlWindowSystem::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    if (onApplicationPause) onApplicationPause(paused);
}

void SdlWindowSystem::SaveScreenshot(Runtime& runtime) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = folder_ / ("screenshot-" + std::string(stamp) + ".png");
    // The stamp is exact to the second, so a second picture within it gets "-2" before the
    // extension, the next "-3", and earlier ones are not overwritten.
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder_ / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    }
    std::string error;
    if (render_.SaveScreenshot(runtime, file, &error)) {
        // Updated only on success, so after a failure it still names the last picture that was
        // saved.
        lastScreenshot_ = file;
        SDL_Log("screenshot saved to %s", file.string().c_str());
    } else {
        SDL_Log("screenshot failed: %s", error.c_str());
    }
}

}  // namespace engine::render
