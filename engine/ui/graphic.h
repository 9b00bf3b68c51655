#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiSystem;

// What a graphic sees while its canvas draws it: where items go, the canvas's sorting, the
// alpha of the canvas groups above it and the clip rectangle of the masks above it.
struct UiDrawContext {
    const render::RenderContext& render;
    render::DrawList& out;
    UiSystem* ui;  // null without a UI system (nothing that needs fonts draws then)
    int sortingLayer = 0;
    int sortingOrder = 0;
    float alpha = 1.0f;
    float scaleFactor = 1.0f;  // screen pixels per canvas unit
    bool clipped = false;
    float clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;  // target pixels
};

// Something a canvas draws in its element's rectangle: an image or a label. It has a colour
// (straight alpha), a tint that buttons set for their pressed and disabled looks (multiplied
// with the colour, kept apart so a theme colour and a button state never overwrite each
// other), and decides whether touches hit it (raycastTarget).
//
// Needs a RectTransform on its object; one is added when the graphic wakes without it.
class Graphic : public Component {
public:
    render::Color color() const { return color_; }
    virtual void SetColor(render::Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) {
        render::Color c = color_;
        c.a = a;
        SetColor(c);
    }
    render::Color tint() const { return tint_; }
    void SetTint(render::Color t) { tint_ = t; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool r) { raycastTarget_ = r; }

    RectTransform& rectTransform();
    // The canvas this graphic draws in (the nearest above it), or null.
    Canvas* canvas() const;

    // Adds this graphic's draw items; called by its canvas in hierarchy order.
    virtual void Draw(UiDrawContext& context) = 0;
    // Whether a screen-pixel point hits the graphic (its rectangle by default).
    virtual bool HitTest(Vec2 screen);

protected:
    void Awake() override;

    // A rectangle of the element's local space (canvas units about the pivot) and the texture
    // coordinates of its top-left (u0, v0) and bottom-right (u1, v1) corners.
    struct LocalQuad {
        Rect rect;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    // One draw item of quads in the context's sorting and clip; nothing when clipped away.
    // With snapToPixels the corners land on whole target pixels: quads that share an edge (the
    // nine parts of a sliced image) then meet exactly, where the software rasterizer would
    // otherwise leave a hairline gap at a fractional edge.
    void AddQuads(UiDrawContext& context, const LocalQuad* quads, std::size_t count, render::TextureId texture,
                  render::Color color, bool snapToPixels = false);
    void AddQuad(UiDrawContext& context, const LocalQuad& quad, render::TextureId texture, render::Color color) {
        AddQuads(context, &quad, 1, texture, color);
    }
    // The colour items are drawn with: colour × tint × the groups' alpha.
    render::Color DrawColor(const UiDrawContext& context) const;

private:
    render::Color color_ = render::Color::White();
    render::Color tint_ = render::Color::White();
    bool raycastTarget_ = true;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
