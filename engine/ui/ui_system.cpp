/*
 * Ties canvases, touches and text drawing together for one runtime. Each frame it lays out the
 * root canvases and then passes the touches to the event system, which holds a reference back to
 * this object. Screen size and sorting layers are looked up on each call, so a render system added
 * later takes over from the fallbacks. The canvas list holds plain pointers, so a canvas must
 * unregister before it is destroyed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine::ui {

// events_ is built before the canvas list and the rasterizer pointer, so its constructor may keep
// this reference but not call through it.
UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime),
      events_(*this),
      defaultLayers_(std::make_unique<render::SortingLayers>()) {}

// Defined here because the header only declares SortingLayers, and deleting it needs the complete
// type.
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Of(const Runtime& runtime) {
    return runtime.GetSystem<UiSystem>();
}

UiSystem& UiSystem::Ensure(Runtime& runtime) {
    if (UiSystem* ui = Of(runtime)) return *ui;
    return runtime.AddSystem(std::make_unique<UiSystem>(runtime));
}

// Created on first use, so installing another rasterizer beforehand avoids opening the default
// one. Installing null brings the default back at the next call.
TextRasterizer& UiSystem::text() {
    if (!text_) text_ = CreateTtfTextRasterizer();
    return *text_;
}

// Destroys the old rasterizer, so references from an earlier text() call end here.
void UiSystem::SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) {
    text_ = std::move(rasterizer);
    ++textGeneration_;
}

Vec2 UiSystem::screenSize() const {
    if (const render::RenderSystem* render = render::RenderSystem::Of(runtime_)) {
        const render::PixelRect& area = render->layout().gameArea;
        if (!area.empty()) return {static_cast<float>(area.width), static_cast<float>(area.height)};
    }
    if (const input::Input* input = input::Input::Of(runtime_)) {
        if (input->screenWidth() > 0 && input->screenHeight() > 0) {
            return {static_cast<float>(input->screenWidth()),
                    static_cast<float>(input->screenHeight())};
        }
    }
    return {static_cast<float>(render::ScreenLayout::DEFAULT_WIDTH),
            static_cast<float>(render::ScreenLayout::DEFAULT_HEIGHT)};
}

float UiSystem::scaleFactor() const {
    Vec2 s = screenSize();
    return Canvas::ScaleFactorFor(s.x, s.y);
}

const render::SortingLayers& UiSystem::sortingLayers() const {
    if (const render::RenderSystem* render = render::RenderSystem::Of(runtime_))
        return render->sortingLayers();
    return *defaultLayers_;
}

// Registering twice keeps the first position, which matters because RaycastAll breaks ties by it.
void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UiSystem::RefreshCanvases() {
    // A handler may enable a canvas while we walk; work on a copy.
    std::vector<Canvas*> list = canvases_;
    for (Canvas* c : list) {
        if (c->isRootCanvas()) c->Refresh();
    }
}

std::vector<Canvas::Hit> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<Canvas::Hit> hits;
    const render::SortingLayers& layers = sortingLayers();
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        c->Raycast(screen, layers.Value(c->sortingLayerName()), static_cast<int>(i), hits);
    }
    // Frontmost first: layer, then order, then the later registered canvas, and depth only within
    // one canvas. In one layer, a shallow hit at order 5 precedes a deep one at order 1.
    std::stable_sort(hits.begin(), hits.end(), [](const Canvas::Hit& a, const Canvas::Hit& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.depth > b.depth;
    });
    return hits;
}

void UiSystem::BeginFrame(Runtime& runtime) {
    // Layout comes first so touches are tested against this frame's rectangles.
    RefreshCanvases();
    static const std::vector<input::Touch> none;
    const input::Input* input = input::Input::Of(runtime);
    events_.Process(input ? input->touches() : none);
}

void UiSystem::SceneUnloading(Runtime&) {
    events_.CancelAll();
}

}  // namespace engine::ui
