#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_layout.h"

namespace engine::render {

// A picture cut from a texture: which texture, which rectangle of it, where its pivot lies and
// how many of its pixels make one world unit. Atlases hand sprites out as shared pointers and
// update them in place when they reload, so a renderer holding one follows a rescale; a sprite
// whose name vanished from the atlas becomes empty and draws nothing.
struct Sprite {
    std::string name;
    TextureId texture = WHITE_TEXTURE;
    PixelRect rect;  // texture pixels, origin top-left
    float u0 = 0, v0 = 0, u1 = 1,
          v1 = 1;                  // texture coordinates of rect's corners (top-left, bottom-right)
    Vec2 pivot{0.5f, 0.5f};        // in the rect, 0..1 from its bottom-left corner, y up
    float pixelsPerUnit = 100.0f;  // texture pixels per world unit
    // Nine-slice borders in texture pixels (left, bottom, right, top); all 0 when the sprite
    // is not meant to be sliced. Images drawn sliced keep these edges at their own size.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool sliced() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

    bool empty() const { return rect.width <= 0 || rect.height <= 0; }
    // Size in world units.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // A plain rectangle of the given world size drawn with the white texture (tinted by the
    // renderer's colour): placeholders, fades, bars.
    static std::shared_ptr<Sprite> Solid(Vec2 sizeInUnits, Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine::render
