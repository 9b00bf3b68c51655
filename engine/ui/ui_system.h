#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/vec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_rasterizer.h"

namespace engine {
class Runtime;
}

namespace engine::render {
class SortingLayers;
}

namespace engine::ui {

// The runtime's UI service: the enabled canvases, the event system, the text rasterizer and
// the colour gradient presets.
//
// Created by the first canvas that is enabled (or explicitly with Ensure). The runtime calls
// systems in the order they were added, and this one must come after the input system, whose
// BeginFrame makes the frame's touches; the engine services are installed before any scene is
// built, so a canvas of the first scene already finds input in place.
//
// BeginFrame: lays out every root canvas (the screen may have been resized), then routes the
// frame's touches through the event system, all before any component's Update.
class UiSystem : public System {
  public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;

    // The runtime's UI system, or null.
    static UiSystem* Of(const Runtime& runtime);
    // The runtime's UI system, added now if it has none.
    static UiSystem& Ensure(Runtime& runtime);

    Runtime& runtime() const { return runtime_; }
    EventSystem& events() { return events_; }
    const EventSystem& events() const { return events_; }
    ColorGradientPresets& gradients() { return gradients_; }

    // The text rasterizer; the SDL_ttf one unless another was installed.
    TextRasterizer& text();
    void SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer);
    // Grows whenever the rasterizer is replaced: labels drop their cached pictures.
    unsigned textGeneration() const { return textGeneration_; }

    // The game area in screen pixels: the render system's, else the input system's, else the
    // headless 720 × 1280.
    Vec2 screenSize() const;
    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // The sorting layers of the render system (a default set without one).
    const render::SortingLayers& sortingLayers() const;

    // Canvases observed while enabled; they register themselves.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Lays out every root canvas now.
    void RefreshCanvases();
    // Every graphic taking touches under a screen point, topmost first, over all canvases.
    std::vector<Canvas::Hit> RaycastAll(Vec2 screen) const;

    void BeginFrame(Runtime& runtime) override;
    void SceneUnloading(Runtime& runtime) override;

  private:
    Runtime& runtime_;
    EventSystem events_;
    ColorGradientPresets gradients_;
    std::unique_ptr<TextRasterizer> text_;
    unsigned textGeneration_ = 0;
    std::vector<Canvas*> canvases_;
    std::unique_ptr<render::SortingLayers> defaultLayers_;
};

}  // namespace engine::ui
