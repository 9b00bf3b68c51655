#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/renderable.h"
#include "engine/render/screen_layout.h"
#include "engine/render/sorting_layers.h"

namespace engine {
class Runtime;
}

namespace engine::render {

// Draws the frame: the letterbox bars, the game area in the main camera's background colour,
// then every registered renderable's items sorted by sorting layer, order in layer and
// submission order. Owns the graphics device.
//
// Hooks: BeginFrame re-reads the target size (window resizes, HiDPI) and tells every enabled
// camera the game area's size before any component runs; Render collects, sorts, draws and
// presents. Other systems add their drawing through Renderable, not in their own Render hook
// (which may run after this one).
//
// A frame at whose end a new scene was built is not presented: its objects have not had their
// Start yet (sprites unset, themes not applied), so the screen keeps the picture it had and the
// new scene first shows after its first frame.
class RenderSystem : public System {
  public:
    explicit RenderSystem(std::unique_ptr<GraphicsDevice> device);
    ~RenderSystem() override;

    // The runtime's render system, or null when it has none (logic-only tests).
    static RenderSystem* Of(const Runtime& runtime);

    GraphicsDevice& device() { return *device_; }
    SortingLayers& sortingLayers() { return sortingLayers_; }
    const SortingLayers& sortingLayers() const { return sortingLayers_; }
    const ScreenLayout& layout() const { return layout_; }
    // Reads the device's target size and recomputes the game area.
    void RefreshLayout();

    // Renderables observed, not owned; they must unregister before they die.
    void Register(Renderable* renderable);
    void Unregister(Renderable* renderable);
    std::size_t renderableCount() const;

    // Whether Render draws each frame (default). A headless run that only wants a screenshot of
    // its last frame turns this off and calls SaveScreenshot at the end, which draws the state
    // as it stands: the software renderer then costs one frame instead of every frame.
    bool drawEveryFrame() const { return drawEveryFrame_; }
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }

    Color letterboxColor() const { return letterboxColor_; }
    void SetLetterboxColor(Color c) { letterboxColor_ = c; }

    void BeginFrame(Runtime& runtime) override;
    void Render(Runtime& runtime) override;

    // Draws the world as it stands now into the device and reads the pixels back (alpha 255).
    // Presents like a normal frame. False when the device cannot read pixels (null device).
    bool CaptureFrame(Runtime& runtime, Image& out);
    // CaptureFrame, then writes a PNG of the whole render target.
    bool SaveScreenshot(Runtime& runtime, const std::filesystem::path& file,
                        std::string* error = nullptr);

    // The items of the last frame drawn, sorted (tests, statistics).
    const DrawList& lastDrawList() const { return previous_; }
    // Frames whose picture was drawn only in part (the rest kept from the frame before), and
    // frames that changed nothing and were not drawn at all (statistics, tests).
    long framesDrawnInPart() const { return framesDrawnInPart_; }
    long framesUnchanged() const { return framesUnchanged_; }
    long framesRendered() const { return framesRendered_; }
    // Frames that reached the screen, or would have when only screenshots are drawn: every
    // frame but those that end with a new scene just built.
    long framesShown() const { return framesShown_; }

  private:
    void DrawFrame(Runtime& runtime, Image* capture);

    std::unique_ptr<GraphicsDevice> device_;
    SortingLayers sortingLayers_;
    ScreenLayout layout_;
    std::vector<Renderable*> renderables_;  // null where unregistered during a frame
    bool collecting_ = false;
    DrawList drawList_;   // the frame being drawn
    DrawList previous_;   // the last frame drawn, to tell what changed
    DrawList partial_;    // the items redrawn in part of a kept frame
    std::vector<TextureId> updatedTextures_;
    bool previousKept_ = false;  // the device keeps previous_'s picture
    int previousWidth_ = 0, previousHeight_ = 0;
    long framesDrawnInPart_ = 0;
    long framesUnchanged_ = 0;
    // Whether the kept frame could redraw only what changed, and did so; false to draw all.
    bool DrawChanges();
    Color letterboxColor_ = Color::Black();
    long framesRendered_ = 0;
    long framesShown_ = 0;
    long scenesSeen_ = 0;         // the scene manager's load count at the last Render
    bool lastFrameShown_ = true;  // a run of scene loads still shows every other frame
    bool drawEveryFrame_ = true;
};

}  // namespace engine::render
