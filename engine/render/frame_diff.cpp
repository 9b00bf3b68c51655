/*
 * Finds the part of the frame that must be redrawn by comparing two sorted draw lists position by
 * position, then builds a shorter list that draws only there. ChangedArea merges the bounds of
 * differing items into one rectangle, and ItemsWithin copies the items touching such a rectangle
 * with their clips narrowed to it. Both rely on Bounds never being smaller than what an item
 * paints, so errors must go towards too large.
 */
#include "engine/render/frame_diff.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

namespace {

// Empty inputs are skipped rather than merged: an empty rectangle at the origin would otherwise
// stretch the result to 0,0.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}

}  // namespace

// The sequence is left out on purpose: it only records submission order, and a shifted number
// alone changes no pixel.
bool FrameDiff::Same(const DrawItem& a, const DrawItem& b) {
    return a.sortingLayer == b.sortingLayer && a.orderInLayer == b.orderInLayer &&
           a.texture == b.texture && a.blend == b.blend && a.clipX == b.clipX &&
           a.clipY == b.clipY && a.clipWidth == b.clipWidth && a.clipHeight == b.clipHeight &&
           a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), SameVertex);
}

PixelRect FrameDiff::Bounds(const DrawItem& item) {
    if (item.vertices.empty()) return {};
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const Vertex& v : item.vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    if (item.clipWidth > 0.0f) {
        x0 = std::max(x0, item.clipX);
        y0 = std::max(y0, item.clipY);
        x1 = std::min(x1, item.clipX + item.clipWidth);
        y1 = std::min(y1, item.clipY + item.clipHeight);
        if (x1 <= x0 || y1 <= y0) return {};
    }
    // A pixel more each way: edges are sampled at pixel centres, textures filtered.
    int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

PixelRect FrameDiff::ChangedArea(const DrawList& before, const DrawList& now, const PixelRect& bounds,
                                 const std::vector<TextureId>& updatedTextures) {
    const auto& a = before.items();
    const auto& b = now.items();
    PixelRect changed{};
    std::size_t common = std::min(a.size(), b.size());
    // Pairing is by index, so an inserted item shifts all later pairs: A,B against A,X,B compares
    // B with X and then adds the leftover B. The area may grow larger than needed but still covers
    // the change.
    for (std::size_t i = 0; i < common; ++i) {
        // The binary search needs the ids in ascending order. Checking only the new item's texture
        // is enough, since a different old texture already fails Same.
        bool repainted = !updatedTextures.empty() &&
                         std::binary_search(updatedTextures.begin(), updatedTextures.end(), b[i].texture);
        if (!repainted && Same(a[i], b[i])) continue;
        changed = Union(changed, Union(Bounds(a[i]), Bounds(b[i])));
    }
    for (std::size_t i = common; i < a.size(); ++i) changed = Union(changed, Bounds(a[i]));
    for (std::size_t i = common; i < b.size(); ++i) changed = Union(changed, Bounds(b[i]));
    return Intersection(changed, bounds);
}

void FrameDiff::ItemsWithin(const DrawList& now, const PixelRect& area, DrawList& out) {
    // Clearing first means `out` must not be the same list as `now`.
    out.Clear();
    for (const DrawItem& item : now.items()) {
        if (Intersection(Bounds(item), area).empty()) continue;
        PixelRect clip = area;
        if (item.clipWidth > 0.0f) {
            // The item's own clip, rounded as the device rounds it, within the area.
            int x0 = static_cast<int>(std::floor(item.clipX)), y0 = static_cast<int>(std::floor(item.clipY));
            int x1 = static_cast<int>(std::ceil(item.clipX + item.clipWidth));
            int y1 = static_cast<int>(std::ceil(item.clipY + item.clipHeight));
            clip = Intersection(area, {x0, y0, x1 - x0, y1 - y0});
            if (clip.empty()) continue;
        }
        // Add renumbers the copies in the order visited, so a sorted `now` gives a sorted `out`
        // without another Sort.
        DrawItem& copy = out.Add(item);
        copy.clipX = static_cast<float>(clip.x);
        copy.clipY = static_cast<float>(clip.y);
        copy.clipWidth = static_cast<float>(clip.width);
        copy.clipHeight = static_cast<float>(clip.height);
    }
}

}  // namespace engine::render
