#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/window_placement.h"
#include "engine/render/graphics_device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {

// The SDL_Renderer back end. Two ways to make one:
//  - CreateOffscreen: a software renderer drawing into an SDL surface in memory. Needs no video
//    driver and no display (headless runs, screenshots, tests); frames are never presented
//    anywhere and stay readable after EndFrame.
//  - CreateWindowed: a resizable, HiDPI-aware window with a hardware renderer, or SDL's
//    software renderer when no accelerated one can be made. The target size is the window's
//    drawable size in pixels (larger than its size in points on HiDPI screens).
// Triangles are drawn with SDL_RenderGeometry; consecutive items of the same texture, blend
// and clip go out in one call. Texture ids are never reused, so a stale id draws nothing.
class SdlDevice : public GraphicsDevice {
  public:
    static std::unique_ptr<SdlDevice> CreateOffscreen(int width, int height,
                                                      std::string* error = nullptr);
    // width / height in window points; 0 picks a 9:16 window about 80% of the display's height.
    // A placement (the last start's window) gives the size, the position when it still lies on
    // a display, and full screen. `opened`, when given, is told the window's size in pixels
    // before the renderer is made.
    static std::unique_ptr<SdlDevice> CreateWindowed(
        const std::string& title, int width, int height, std::string* error = nullptr,
        const WindowPlacement* placement = nullptr,
        const std::function<void(int width, int height)>& opened = nullptr);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId id) override;
    // Textures made through CreateTexture and not destroyed (the white texture not counted).
    std::size_t textureCount() const override { return textures_.size(); }

    int width() const override;
    int height() const override;

    void BeginFrame(Color clear) override;
    void Draw(const DrawList& list) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
    void EndFrame() override;
    bool KeepsFrame() const override { return keeps_ && keptValid_; }
    // The kept frame can no longer be trusted (the renderer reset its textures, the window was
    // uncovered): the next frame is drawn whole.
    void ForgetKeptFrame() { keptValid_ = false; }
    void BeginFrameArea(Color clear, int x, int y, int width, int height) override;
    void PresentAgain() override;
    void TakeUpdatedTextures(std::vector<TextureId>& out) override;

    // Window facts (null / false for offscreen devices).
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    const char* rendererName() const;
    bool fullscreen() const;
    void SetFullscreen(bool on);
    // The window's placement now: out of full screen its size and position, in full screen
    // the ones it had before (the last seen out of it).
    WindowPlacement Placement() const;
    // A position in window points (mouse events) as render-target pixels.
    Vec2 WindowPointToTarget(float x, float y) const;
    // The window's size in points (the space of mouse events; touch events are 0..1 of it).
    void WindowSizeInPoints(int& width, int& height) const;
    // The SDL texture behind an id (the white texture for WHITE_TEXTURE), null when unknown.
    // For code that draws with SDL itself next to the device (benchmarks).
    SDL_Texture* Lookup(TextureId id) const;

  private:
    SdlDevice() = default;
    bool Init(std::string* error);
    struct Texture {
        SDL_Texture* texture;
        int width, height;
        // Its size as made: larger on a GL renderer (texture_padding.h), the image in its corner.
        int madeWidth, madeHeight;
    };
    // The pixels as the texture of that size takes them: padded when it is larger.
    std::span<const std::uint8_t> Shaped(std::span<const std::uint8_t> rgba, int width, int height,
                                         int madeWidth, int madeHeight);
    std::vector<std::uint8_t> padded_;

    SDL_Window* window_ = nullptr;
    mutable WindowPlacement windowed_;  // the last placement seen out of full screen
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool ownsVideo_ = false;
    bool software_ = false;
    bool shown_ = false;  // the window opens hidden and is shown with its first picture
    // A window draws into kept_ (when the renderer can draw into textures) and copies it to
    // the screen at EndFrame; kept_ then holds the last frame for BeginFrameArea.
    bool keeps_ = false;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool drawingKept_ = false;
    bool keptValid_ = false;  // kept_ holds the last frame drawn
    std::vector<TextureId> updated_;  // since the last TakeUpdatedTextures, unsorted
    void ShowKept();
    SDL_Texture* white_ = nullptr;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId next_ = 1;
    // Vertex and index buffers of the batch being built, reused between frames.
    struct Batch;
    std::unique_ptr<Batch> batch_;
};

}  // namespace engine::render
