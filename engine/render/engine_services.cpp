/*
 * Builds the graphics device the options ask for, wraps it in a RenderSystem, creates Input beside
 * it and hands both to the runtime. A windowed run also gets a window system whose event listener
 * feeds SDL events to Input, with positions converted through the render system's current layout.
 * Ownership moves into the runtime step by step, so the raw pointers returned to the caller are
 * taken before each move.
 */
#include "engine/render/engine_services.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sdl/sdl_gamepad.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sdl/sdl_window_system.h"

namespace engine::render {

std::optional<EngineServices> InstallEngineServices(Runtime& runtime,
                                                    const EngineServicesOptions& options,
                                                    std::string* error) {
    using Device = EngineServicesOptions::Device;
    // Everything that can fail is made before the first system is added, so a failure leaves
    // the runtime as it was.
    std::unique_ptr<input::ScriptedInput> script;
    if (!options.inputScript.empty()) {
        script = std::make_unique<input::ScriptedInput>();
        if (!script->Load(options.inputScript, error)) return std::nullopt;
    }

    std::unique_ptr<GraphicsDevice> device;
    // Keeps the concrete type after the device is moved into the base-class pointer; it stays null
    // for the null device.
    SdlDevice* sdl = nullptr;
    switch (options.device) {
        case Device::Null:
            device = std::make_unique<NullDevice>(
                options.width > 0 ? options.width : ScreenLayout::DEFAULT_WIDTH,
                options.height > 0 ? options.height : ScreenLayout::DEFAULT_HEIGHT);
            break;
        case Device::Offscreen: {
            auto d = SdlDevice::CreateOffscreen(options.width, options.height, error);
            if (!d) return std::nullopt;
            sdl = d.get();
            device = std::move(d);
            break;
        }
        case Device::Window: {
            auto d = SdlDevice::CreateWindowed(options.windowTitle, options.width, options.height,
                                               error, options.windowPlacement ? &*options.windowPlacement : nullptr,
                                               options.windowOpened);
            if (!d) return std::nullopt;
            sdl = d.get();
            device = std::move(d);
            break;
        }
    }

    EngineServices services;
    services.sdlDevice = sdl;
    auto render = std::make_unique<RenderSystem>(std::move(device));
    render->SetDrawEveryFrame(options.drawEveryFrame);
    auto in = std::make_unique<input::Input>();
    // Gives Input a screen size before any event arrives; without a window no listener is
    // installed here to refresh it later.
    in->SetScreenSize(render->layout().gameArea.width, render->layout().gameArea.height);
    services.render = render.get();
    services.input = in.get();

    if (options.device == Device::Window) {
        std::filesystem::path folder =
            options.screenshotFolder.empty() ? std::filesystem::path(".") : options.screenshotFolder;
        auto window = std::make_unique<SdlWindowSystem>(*sdl, *render, folder);
        // The lambdas below outlive this function, so they capture plain pointers to the heap
        // objects. Moving the unique_ptrs into the runtime does not change those addresses.
        RenderSystem* renderPtr = render.get();
        input::Input* inputPtr = in.get();
        auto translator = std::make_shared<input::SdlInputTranslator>(
            *in,
            [sdl, renderPtr](float wx, float wy) {
                // Two steps: window points to render-target pixels, then target pixels to the game
                // area's screen coordinates.
                return renderPtr->layout().TargetToScreen(sdl->WindowPointToTarget(wx, wy));
            },
            [sdl] {
                int w = 0, h = 0;
                sdl->WindowSizeInPoints(w, h);
                return Vec2{static_cast<float>(w), static_cast<float>(h)};
            });
        auto gamepads = std::make_shared<input::SdlGamepadTranslator>(*in);
        gamepads->Open();
        // The layout is refreshed before the event is translated, because the translator converts
        // positions through it; the other way round, the first event after a resize would be
        // placed with the old size. The lambda's shared pointers keep both translators alive as
        // long as the listener.
        window->SetListener([translator, gamepads, renderPtr, inputPtr](const SDL_Event& event) {
            // The game area may just have changed size (resize, full screen).
            renderPtr->RefreshLayout();
            inputPtr->SetScreenSize(renderPtr->layout().gameArea.width,
                                    renderPtr->layout().gameArea.height);
            translator->Handle(event);
            gamepads->Handle(event);
        });
        services.window = &runtime.AddSystem(std::move(window));
    }
    if (script) {
        // Taken before the move, which leaves the local pointer null.
        services.script = script.get();
        in->AddSource(std::move(script));
    }
    runtime.AddSystem(std::move(in));
    runtime.AddSystem(std::move(render));
    return services;
}

}  // namespace engine::render
