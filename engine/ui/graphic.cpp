/*
 * Turns quads in an element's local space into draw items in target pixels, and supplies the
 * colour, hit test and RectTransform that graphics share. A graphic's Draw gets its colour from
 * DrawColor and passes its quads to AddQuads, which transforms the corners, copies the canvas's
 * sorting and clip from the context and adds one item for the whole batch.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Awake() { rectTransform(); }

// Adds a RectTransform when the object has none, so callers need no null check.
RectTransform& Graphic::rectTransform() {
    if (!rect_ || rect_->isDestroyed()) {
        rect_ = GetComponent<RectTransform>();
        if (!rect_) rect_ = object().AddComponent<RectTransform>();
    }
    return *rect_;
}

Canvas* Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vec2 screen) { return rectTransform().ContainsScreenPoint(screen); }

render::Color Graphic::DrawColor(const UiDrawContext& context) const {
    render::Color c = color_ * tint_;
    c.a *= context.alpha;
    return c;
}

void Graphic::AddQuads(UiDrawContext& context, const LocalQuad* quads, std::size_t count, render::TextureId texture,
                       render::Color color, bool snapToPixels) {
    if (count == 0) return;
    if (context.clipped && (context.clipWidth <= 0 || context.clipHeight <= 0)) return;
    const Affine2& m = transform().LocalToWorld();
    render::DrawItem item;
    item.sortingLayer = context.sortingLayer;
    item.orderInLayer = context.sortingOrder;
    item.texture = texture;
    item.vertices.reserve(count * 4);
    item.indices.reserve(count * 6);
    for (std::size_t q = 0; q < count; ++q) {
        const LocalQuad& quad = quads[q];
        const Rect& r = quad.rect;
        // Corners run from the top left through top right and bottom right; y points up here, so
        // yMax pairs with v0.
        const Vec2 corners[4] = {{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}};
        const float uv[4][2] = {{quad.u0, quad.v0}, {quad.u1, quad.v0}, {quad.u1, quad.v1}, {quad.u0, quad.v1}};
        int base = static_cast<int>(item.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 p = context.render.layout.ScreenToTarget(m.Apply(corners[i]));
            if (snapToPixels) p = {std::round(p.x), std::round(p.y)};
            item.vertices.push_back({p.x, p.y, color, uv[i][0], uv[i][1]});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad has base 4
        // and gets 4, 5, 6 and 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + i);
    }
    if (context.clipped) {
        item.clipX = context.clipX;
        item.clipY = context.clipY;
        item.clipWidth = context.clipWidth;
        item.clipHeight = context.clipHeight;
    }
    context.out.Add(std::move(item));
}

}  // namespace engine::ui
