#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sorting_layers.h"

namespace engine::render {

bool SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    if (!sprite_ || sprite_->empty()) return false;
    Vec2 size = sprite_->size();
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

}  // namespace engine::render
