/*
 * Draws an image as a flat coloured rectangle, a single textured quad or up to nine sliced parts.
 * Draw leaves early when nothing would show, then picks the path from the sprite, the type and the
 * border source. When the borders come from the sprite, it refreshes sliceBorder_ and sliceSize_
 * before DrawSliced reads them, so they match the current sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::Draw(UiDrawContext& context) {
    render::Color c = DrawColor(context);
    if (c.a <= 0.0f) return;
    Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    if (!sprite_) {
        AddQuad(context, {r, 0.5f, 0.5f, 0.5f, 0.5f}, render::WHITE_TEXTURE, c);
        return;
    }
    if (sprite_->empty()) return;  // its atlas was unloaded
    if (type_ == Type::Sliced && slicesFromSprite_) {
        const render::Sprite& sp = *sprite_;
        float w = static_cast<float>(sp.rect.width), h = static_cast<float>(sp.rect.height);
        // Fractions of the picture, drawn at the sprite's own size in canvas units.
        sliceBorder_ = {sp.borderLeft / w, sp.borderBottom / h, sp.borderRight / w, sp.borderTop / h};
        sliceSize_ = {sp.borderLeft / sp.pixelsPerUnit, sp.borderBottom / sp.pixelsPerUnit,
                      sp.borderRight / sp.pixelsPerUnit, sp.borderTop / sp.pixelsPerUnit};
    }
    // When the borders come from a sprite that reports itself as not sliced, the image falls
    // through to the single quad, where preserveAspect_ applies.
    if (type_ == Type::Sliced && (!slicesFromSprite_ || sprite_->sliced())) {
        DrawSliced(context, r, c);
        return;
    }
    if (preserveAspect_) {
        float aspect = static_cast<float>(sprite_->rect.width) / static_cast<float>(sprite_->rect.height);
        float w = r.width, h = r.height;
        // A square sprite in a 200 by 100 rectangle: 2 is above 1, so the width becomes 100 and
        // the quad moves 50 to the right to stay centred.
        if (w / h > aspect) {
            w = h * aspect;
        } else {
            h = w / aspect;
        }
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    AddQuad(context, {r, sprite_->u0, sprite_->v0, sprite_->u1, sprite_->v1}, sprite_->texture, c);
}

void Image::DrawSliced(UiDrawContext& context, const Rect& r, render::Color color) {
    const render::Sprite& s = *sprite_;
    // Border widths on screen, shrunk together when the rectangle is too small for both.
    float left = sliceSize_.left, right = sliceSize_.right, bottom = sliceSize_.bottom, top = sliceSize_.top;
    // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5, leaving the middle
    // column no width.
    if (left + right > r.width && left + right > 0.0f) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMax(), r.yMax() - top, r.y + bottom, r.y};  // top to bottom
    float du = s.u1 - s.u0, dv = s.v1 - s.v0;
    // Texture cuts use the unshrunk fractions, so a shrunk border squeezes its whole picture
    // instead of cropping it.
    const float us[4] = {s.u0, s.u0 + du * sliceBorder_.left, s.u1 - du * sliceBorder_.right, s.u1};
    const float vs[4] = {s.v0, s.v0 + dv * sliceBorder_.top, s.v1 - dv * sliceBorder_.bottom, s.v1};
    LocalQuad quads[9];
    std::size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float w = xs[col + 1] - xs[col], h = ys[row] - ys[row + 1];
            // Parts without area are left out, so n, not 9, is the number of quads to pass on.
            if (w <= 0.0f || h <= 0.0f) continue;
            quads[n++] = {{xs[col], ys[row + 1], w, h}, us[col], vs[row], us[col + 1], vs[row + 1]};
        }
    }
    AddQuads(context, quads, n, s.texture, color, true);
}

}  // namespace engine::ui
