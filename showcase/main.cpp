// Writes a screenshot of the showcase scene, drawn headless by the software renderer:
//   showcase_screenshot OUT.png [FRAMES [WIDTH HEIGHT]]
// FRAMES (default 66, 1.1 s at 60 frames a second) are run before the last frame is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/engine_services.h"
#include "engine/render/render_system.h"
#include "showcase/showcase.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [FRAMES [WIDTH HEIGHT]]\n", argv[0]);
        return 2;
    }
    long frames = argc > 2 ? std::atol(argv[2]) : 66;
    engine::render::EngineServicesOptions options;
    options.device = engine::render::EngineServicesOptions::Device::Offscreen;
    if (argc > 4) {
        options.width = std::atoi(argv[3]);
        options.height = std::atoi(argv[4]);
    }
    options.drawEveryFrame = false;

    engine::Runtime::Options runtimeOptions;
    runtimeOptions.headless = true;
    engine::Runtime runtime(runtimeOptions);
    std::string error;
    auto services = engine::render::InstallEngineServices(runtime, options, &error);
    if (!services) {
        std::fprintf(stderr, "showcase_screenshot: %s\n", error.c_str());
        return 1;
    }
    showcase::RegisterShowcase(runtime.scenes());
    runtime.scenes().LoadSceneAsync(showcase::SHOWCASE_SCENE);
    runtime.StepFrames(frames);
    if (!services->render->SaveScreenshot(runtime, argv[1], &error)) {
        std::fprintf(stderr, "showcase_screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
