#pragma once

#include <map>

#include "engine/render/graphics_device.h"

namespace engine::render {

// A graphics device that draws nothing: for logic tests and headless runs that need no
// pixels. It keeps textures' sizes so atlases and counts behave as with a real device, counts
// what it was asked to draw, and cannot read pixels.
class NullDevice : public GraphicsDevice {
  public:
    NullDevice(int width = 720, int height = 1280) : width_(width), height_(height) {}

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId id) override;
    // Textures made through CreateTexture and not destroyed (the white texture not counted).
    std::size_t textureCount() const override { return textures_.size(); }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void BeginFrame(Color clear) override;
    void Draw(const DrawList& list) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
    void EndFrame() override;
    bool DrawsPixels() const override { return false; }

    long framesPresented() const { return frames_; }
    std::size_t itemsDrawnLastFrame() const { return items_; }
    std::size_t verticesDrawnLastFrame() const { return vertices_; }

  private:
    struct Size {
        int width, height;
    };
    int width_, height_;
    std::map<TextureId, Size> textures_;
    TextureId next_ = 1;
    long frames_ = 0;
    std::size_t items_ = 0;
    std::size_t vertices_ = 0;
};

}  // namespace engine::render
