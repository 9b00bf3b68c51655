#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/sorting_layers.h"

namespace engine::render {

Vec2 SpriteRenderer::drawnSize() const {
    if (tiledSize_) return *tiledSize_;
    return sprite_ ? sprite_->size() : Vec2{};
}

bool SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    if (!sprite_ || sprite_->empty()) return false;
    Vec2 size = drawnSize();
    float left = -sprite_->pivot.x * size.x, right = left + size.x;
    float bottom = -sprite_->pivot.y * size.y, top = bottom + size.y;
    // Mirroring about the pivot is negating the local axis.
    float fx = flipX_ ? -1.0f : 1.0f, fy = flipY_ ? -1.0f : 1.0f;
    const Vec2 local[4] = {{left * fx, top * fy},
                           {right * fx, top * fy},
                           {right * fx, bottom * fy},
                           {left * fx, bottom * fy}};
    const Affine2& m = transform().LocalToWorld();
    for (int i = 0; i < 4; ++i) corners[i] = m.Apply(local[i]);
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vec2 c[4];
    if (!WorldCorners(c)) return {};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::CollectDrawItems(const RenderContext& context, DrawList& out) {
    if (!context.camera || color_.a <= 0.0f) return;
    if (tiledSize_) {
        if (sprite_ && !sprite_->empty()) AddTiles(context, out, context.sortingLayers.Value(sortingLayerName_));
        return;
    }
    Vec2 world[4];
    if (!WorldCorners(world)) return;
    const Sprite& s = *sprite_;
    const float uv[4][2] = {{s.u0, s.v0}, {s.u1, s.v0}, {s.u1, s.v1}, {s.u0, s.v1}};
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = context.worldToTarget.Apply(world[i]);
        corners[i] = {p.x, p.y, color_, uv[i][0], uv[i][1]};
    }
    out.AddQuad(context.sortingLayers.Value(sortingLayerName_), sortingOrder_, s.texture, corners,
                blend_);
}

void SpriteRenderer::AddTiles(const RenderContext& context, DrawList& out, int layer) const {
    const Sprite& s = *sprite_;
    Vec2 tile = s.size();
    Vec2 area = *tiledSize_;
    if (tile.x <= 0.0f || tile.y <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) return;
    // A runaway size must not flood the frame.
    constexpr int MAX_TILES = 4096;
    int columns = static_cast<int>(std::ceil(area.x / tile.x));
    int rows = static_cast<int>(std::ceil(area.y / tile.y));
    if (static_cast<long>(columns) * rows > MAX_TILES) return;
    float left = -s.pivot.x * area.x, bottom = -s.pivot.y * area.y;
    float fx = flipX_ ? -1.0f : 1.0f, fy = flipY_ ? -1.0f : 1.0f;
    Affine2 m = context.worldToTarget * transform().LocalToWorld();
    // Where tiles meet at a fraction of a pixel, filtering would reach the clear padding round
    // the sprite in its atlas, and the rasteriser may leave a pixel column between two quads
    // uncovered. So each tile samples only half a texel inside its rectangle (the edge texels
    // of a repeating tile match the opposite edge anyway), and tile edges land on whole target
    // pixels when the backdrop is upright (the software rasteriser cuts a quad's position and
    // size down separately): neighbours then share an edge exactly and each shows its own edge
    // texels there. A turned backdrop reaches one pixel into the next tile instead.
    const float halfU = 0.5f * (s.u1 - s.u0) / static_cast<float>(std::max(1, s.rect.width));
    const float halfV = 0.5f * (s.v1 - s.v0) / static_cast<float>(std::max(1, s.rect.height));
    const float u0 = s.u0 + halfU, u1 = s.u1 - halfU, v0 = s.v0 + halfV, v1 = s.v1 - halfV;
    const bool upright = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    // Only along an axis with tiles side by side: a single row or column (a wall, a plank)
    // keeps its exact width.
    const bool snapX = upright && columns > 1, snapY = upright && rows > 1;
    float overlapX = 0.0f, overlapY = 0.0f;
    if (!upright) {
        const Vec2 ex = m.ApplyVector({1.0f, 0.0f}), ey = m.ApplyVector({0.0f, 1.0f});
        const float lengthX = std::hypot(ex.x, ex.y), lengthY = std::hypot(ey.x, ey.y);
        overlapX = lengthX > 0.0f ? 1.0f / lengthX : 0.0f;
        overlapY = lengthY > 0.0f ? 1.0f / lengthY : 0.0f;
    }
    for (int row = 0; row < rows; ++row) {
        float y0 = bottom + row * tile.y, y1 = std::min(bottom + (row + 1) * tile.y, bottom + area.y);
        // uv v runs top to bottom: a cut tile keeps its bottom part, nearest the previous row.
        float vTop = v1 + (v0 - v1) * ((y1 - y0) / tile.y);
        if (row + 1 < rows) y1 += overlapY;
        for (int col = 0; col < columns; ++col) {
            float x0 = left + col * tile.x, x1 = std::min(left + (col + 1) * tile.x, left + area.x);
            float uRight = u0 + (u1 - u0) * ((x1 - x0) / tile.x);
            if (col + 1 < columns) x1 += overlapX;
            const Vec2 local[4] = {{x0 * fx, y1 * fy}, {x1 * fx, y1 * fy}, {x1 * fx, y0 * fy}, {x0 * fx, y0 * fy}};
            const float uv[4][2] = {{u0, vTop}, {uRight, vTop}, {uRight, v1}, {u0, v1}};
            Vertex corners[4];
            for (int i = 0; i < 4; ++i) {
                Vec2 p = m.Apply(local[i]);
                if (snapX) p.x = std::round(p.x);
                if (snapY) p.y = std::round(p.y);
                corners[i] = {p.x, p.y, color_, uv[i][0], uv[i][1]};
            }
            out.AddQuad(layer, sortingOrder_, s.texture, corners, blend_);
        }
    }
}

}  // namespace engine::render
