#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color.h"

namespace engine::render {

// A texture owned by the graphics device. 0 is the built-in 1x1 white texture, so untextured
// shapes are drawn with it and a vertex colour.
using TextureId = std::uint32_t;
constexpr TextureId WHITE_TEXTURE = 0;
// What CreateTexture answers when it cannot make a texture; items using it draw nothing.
constexpr TextureId INVALID_TEXTURE = 0xFFFFFFFFu;

// A corner of a triangle: position in render-target pixels (origin top-left, y down), colour
// (straight alpha, multiplied with the texture) and texture coordinates 0..1.
struct Vertex {
    float x = 0.0f, y = 0.0f;
    Color color;
    float u = 0.0f, v = 0.0f;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

// One thing to draw: triangles of one texture, placed in the frame's drawing order by sorting
// layer, then order in layer, then submission order.
struct DrawItem {
    int sortingLayer = 0;  // value from SortingLayers::Value
    int orderInLayer = 0;
    std::uint64_t sequence = 0;  // filled by DrawList: submission order
    TextureId texture = WHITE_TEXTURE;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // triangles; empty means vertices are a triangle list
    // A clip rectangle in render-target pixels (scroll views); width <= 0 means none.
    float clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

// The frame's drawing, collected from every renderable and then sorted back to front.
class DrawList {
  public:
    DrawItem& Add(DrawItem item);
    // A textured quad: corners in order top-left, top-right, bottom-right, bottom-left.
    DrawItem& AddQuad(int sortingLayer, int orderInLayer, TextureId texture,
                      const Vertex (&corners)[4], BlendMode blend = BlendMode::Alpha);
    void Sort();
    void Clear();
    const std::vector<DrawItem>& items() const { return items_; }
    // For passes over the collected items before drawing (the render system's clipping).
    std::vector<DrawItem>& items() { return items_; }
    std::size_t size() const { return items_.size(); }

  private:
    std::vector<DrawItem> items_;
    std::uint64_t next_ = 0;
};

}  // namespace engine::render
