// Figures for the UI and animation layers (Google Benchmark; no pass or fail):
//  - making a label's picture with SDL_ttf (layout, glyphs, composition), short and wrapped;
//  - finding the element under a finger among 300 UI elements;
//  - one frame of 1000 particles;
//  - a whole software-rendered frame of the showcase scene at 720 × 1280.
// Run from the source tree (or with GIZMO_SOURCE_DIR set) so the showcase finds its atlas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/render/engine_services.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_image.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "showcase/showcase.h"

using namespace engine;

namespace {

// Parsing and creating the rasterizer happen once before the loop, so the time covers only layout
// and composition. Any glyph caching inside the rasterizer would carry over between iterations,
// because all of them share one instance.
void LabelPicture(benchmark::State& state, const char* markup, int wrap) {
    auto text = ui::CreateTtfTextRasterizer();
    ui::TextLayout::Options options;
    options.pixelSize = 32;
    options.wrapWidth = wrap;
    auto runs = ui::RichText::Parse(markup, render::Color::White());
    for (auto _ : state) {
        ui::TextLayout layout = ui::TextLayout::Build(runs, *text, options);
        ui::TextImage picture = ui::TextImage::Compose(layout, *text, options.pixelSize, {});
        // Nothing else reads the pixels, so without this the optimizer could drop work whose
        // result is unused.
        benchmark::DoNotOptimize(picture.image.rgba.data());
    }
}

void BM_LabelShort(benchmark::State& state) {
    LabelPicture(state, "x 12,345", 0);
}
void BM_LabelWrapped(benchmark::State& state) {
    LabelPicture(
        state,
        "For technical assistance, please contact: <color=#ffcc00>support</color> and "
        "<alpha=#80>we will answer within a day</alpha>. Bronze and Silver Medals Awarded!",
        360);
}
BENCHMARK(BM_LabelShort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelWrapped)->Unit(benchmark::kMicrosecond);

void BM_RaycastAmong300(benchmark::State& state) {
    Runtime runtime;
    // Built on the null device, since only the hit test is timed.
    runtime.AddSystem(
        std::make_unique<render::RenderSystem>(std::make_unique<render::NullDevice>()));
    ui::Canvas* canvas = ui::CreateCanvas(runtime.world(), "Canvas");
    for (int i = 0; i < 300; ++i) {
        // The elements form a grid of 10 columns and 30 rows. Steps of 130 and 84 exceed the 120 x
        // 80 size, leaving gaps of 10 and 4, so neighbours do not overlap. For example, i = 299
        // gives (9 * 130 - 600, 29 * 84 - 1200) = (570, 1236).
        ui::Image* img = ui::CreateImage(runtime.world(), "E", &canvas->object(), {120, 80},
                                         render::Color::White());
        img->rectTransform().SetAnchoredPosition(
            {static_cast<float>((i % 10) * 130 - 600), static_cast<float>((i / 10) * 84 - 1200)});
    }
    ui::UiSystem& ui = ui::UiSystem::Ensure(runtime);
    Vec2 at{360, 640};
    for (auto _ : state) benchmark::DoNotOptimize(ui.events().Raycast(at));
}
BENCHMARK(BM_RaycastAmong300)->Unit(benchmark::kMicrosecond);

void BM_Particles1000(benchmark::State& state) {
    Runtime runtime;
    Object* o = runtime.world().CreateObject("P");
    auto* p = o->AddComponent<anim::ParticleSystem>();
    // The limit is set before Emit, so it already applies when the burst asks for 1000 particles.
    p->maxParticles = 1000;
    p->startLifetime = 100.0f;
    p->gravityModifier = 1.0f;
    p->Emit(1000);
    // One system is stepped throughout, so each iteration continues from the state the last one
    // left.
    for (auto _ : state) p->Simulate(1.0f / 60.0f);
}
BENCHMARK(BM_Particles1000)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrame(benchmark::State& state) {
    Runtime runtime;
    render::EngineServicesOptions options;
    options.device = render::EngineServicesOptions::Device::Offscreen;
    auto services = render::InstallEngineServices(runtime, options);
    // Returning before the loop makes the benchmark report an error instead of a time.
    if (!services) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    showcase::RegisterShowcase(runtime.scenes());
    runtime.scenes().LoadSceneAsync(showcase::SHOWCASE_SCENE);
    // The load is asynchronous, so these 60 frames run untimed to keep loading and first-frame
    // work out of the figure.
    runtime.StepFrames(60);
    for (auto _ : state) runtime.StepFrames(1);
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main and runs whatever the BENCHMARK lines registered, so a new case needs only its own
// such line.
BENCHMARK_MAIN();
