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
};

}  // namespace engine::render
