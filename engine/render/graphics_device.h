#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::render {

// What the renderer needs of a graphics back end: textures and drawing into a frame. The sdl
// back end draws with SDL_Renderer (hardware, or the software renderer when headless); the null
// back end keeps texture sizes and counts draws and draws nothing.
class GraphicsDevice {
  public:
    virtual ~GraphicsDevice() = default;

    // Pixels are RGBA8 rows top to bottom with straight alpha.
    virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    virtual void UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual std::size_t textureCount() const = 0;

    // Size of the render target in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Reads the frame drawn so far (before EndFrame presents it) as RGBA8 with alpha 255.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba) = 0;
    virtual void EndFrame() = 0;
    // False for a device that never puts a pixel anywhere: what only decorates a picture
    // (shadows, glints) need not be built for it.
    virtual bool DrawsPixels() const { return true; }

    // Devices that keep the last frame drawn (a window drawing into a picture of its own and
    // copying that to the screen) can redraw only part of it, or show it again unchanged:
    // an idle menu then costs little more than showing one picture per frame.
    virtual bool KeepsFrame() const { return false; }
    // Instead of BeginFrame: the kept frame stays; only the rectangle (render-target pixels)
    // is cleared and drawn again, and every item drawn must be clipped within it.
    virtual void BeginFrameArea(Color clear, int x, int y, int width, int height) {
        (void)x, (void)y, (void)width, (void)height;
        BeginFrame(clear);
    }
    // Shows the kept frame once more without drawing (a window that was covered repaints).
    virtual void PresentAgain() {}
    // Moves into `out` (cleared first) the textures whose pixels UpdateTexture changed since
    // the last call, ascending: items drawing them count as changed though they look the same.
    virtual void TakeUpdatedTextures(std::vector<TextureId>& out) { out.clear(); }
};

}  // namespace engine::render
