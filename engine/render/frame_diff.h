#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/screen_layout.h"

namespace engine::render {

// What changed between two frames' sorted draw lists, for redrawing only that part of a kept
// frame. Items are compared in drawing order; one that differs (or exists in only one list)
// adds the pixels it covered and covers now. Drawing every item of `now` that touches the
// changed area, clipped to it, over the kept picture gives the same pixels as drawing all of
// `now` afresh: outside the area nothing differs, inside it everything is drawn again.
class FrameDiff {
  public:
    // The rectangle around every change, within `bounds`; empty when the frames are the same.
    // Items drawing one of `updatedTextures` (ascending) count as changed.
    static PixelRect ChangedArea(const DrawList& before, const DrawList& now, const PixelRect& bounds,
                                 const std::vector<TextureId>& updatedTextures = {});
    // The pixels an item can touch (its triangles' box, within its clip), rounded outwards.
    static PixelRect Bounds(const DrawItem& item);
    // The items of `now` that touch `area`, each clipped to it, into `out` (cleared first).
    static void ItemsWithin(const DrawList& now, const PixelRect& area, DrawList& out);
    static bool Same(const DrawItem& a, const DrawItem& b);
};

}  // namespace engine::render
