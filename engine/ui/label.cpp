/*
 * Turns a string into one cached texture and draws it as a quad. Each Draw builds a key from the
 * current settings and calls Rasterize only when the key or the graphics device differs from the
 * last picture's. Rasterize parses the markup, lays it out, composes the picture and uploads it,
 * leaving the layout, image size and padding that Draw needs to place the quad. Rasterising works
 * in whole pixels and placement in canvas units, so sizes are divided by the scale on the way
 * back. The white texture stands for having no picture.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/graphics_device.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_image.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so 5 % 3 =
// 2 gives Right and 5 / 3 = 1 gives Middle in Vertical.
HorizontalAlignment Horizontal(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0:
            return HorizontalAlignment::Left;
        case 1:
            return HorizontalAlignment::Center;
        default:
            return HorizontalAlignment::Right;
    }
}

VerticalAlignment Vertical(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
        case 0:
            return VerticalAlignment::Top;
        case 1:
            return VerticalAlignment::Middle;
        default:
            return VerticalAlignment::Bottom;
    }
}

int ToPixels(float canvasUnits, float scale) {
    return static_cast<int>(std::lround(canvasUnits * scale));
}

}  // namespace

Label::~Label() {
    FreeTexture();
}

void Label::OnDestroy() {
    FreeTexture();
}

// Clearing device_ makes a second call harmless to the device, so OnDestroy and the destructor can
// both come here. Clearing key_ makes a later Draw rasterise again.
void Label::FreeTexture() {
    if (device_ && texture_ != render::WHITE_TEXTURE) device_->DestroyTexture(texture_);
    texture_ = render::WHITE_TEXTURE;
    device_ = nullptr;
    key_.reset();
}

// A missing UI system counts as an unknown name, and either one clears the gradient set before.
bool Label::SetColorGradientPreset(std::string_view name) {
    UiSystem* ui = UiSystem::Of(runtime());
    std::optional<ColorGradient> g = ui ? ui->gradients().Find(name) : std::nullopt;
    gradient_ = g;
    return g.has_value();
}

Label::Key Label::MakeKey(float scale, float rectWidth, unsigned generation) const {
    Key k;
    k.text = text_;
    k.family = fontFamily_;
    k.pixelSize = std::max(1, ToPixels(fontSize_, scale));
    // 0 stands for no wrapping, so a very narrow rectangle is held at 1. The 0.01 keeps a product
    // that float rounding left just short of a whole number, such as 299.995, from losing a pixel.
    k.wrapWidth =
        wrapping_ ? std::max(1, static_cast<int>(std::floor(rectWidth * scale + 0.01f))) : 0;
    k.lineSpacing = ToPixels(lineSpacing_, scale);
    k.alignment = Horizontal(alignment_);
    k.richText = richText_;
    // Only RGB goes into the key; adding alpha would rasterise the text on every step of a fade.
    k.r = color().r;
    k.g = color().g;
    k.b = color().b;
    k.gradient = gradient_;
    // A thin outline never rounds away: 0.2 units at scale 1 rounds to 0 and is raised to 1 pixel.
    k.outline = outlineWidth_ > 0.0f ? std::max(1, ToPixels(outlineWidth_, scale)) : 0;
    k.outlineColor = outlineColor_;
    k.shadow = shadowOffset_ * scale;
    k.shadowColor = shadowColor_;
    k.generation = generation;
    return k;
}

void Label::Rasterize(const Key& key, TextRasterizer& rasterizer, render::GraphicsDevice& device) {
    ++rasterizeCount_;
    // Runs carry the label's RGB at full alpha: the label's alpha is applied when drawing.
    render::Color base(key.r, key.g, key.b, 1.0f);
    std::vector<TextRun> runs = RichText::Parse(key.text, base, key.richText);
    TextLayout::Options options;
    options.family = key.family;
    options.pixelSize = key.pixelSize;
    options.wrapWidth = key.wrapWidth;
    options.lineSpacing = key.lineSpacing;
    options.alignment = key.alignment;
    layout_ = TextLayout::Build(runs, rasterizer, options);
    TextImage::Effects effects;
    effects.outline = key.outline;
    effects.outlineColor = key.outlineColor;
    effects.shadowOffset = key.shadow;
    effects.shadowColor = key.shadowColor;
    effects.gradient = key.gradient;
    TextImage picture = TextImage::Compose(layout_, rasterizer, key.pixelSize, effects);
    padding_ = picture.padding;

    // A texture must be destroyed by the device that made it, so this comes before device_ is
    // replaced below.
    if (device_ && device_ != &device) FreeTexture();
    const render::Image& img = picture.image;
    // The key is still stored for an empty picture, so Draw doesn't rasterise it again each frame.
    if (img.empty()) {
        if (device_ && texture_ != render::WHITE_TEXTURE) device_->DestroyTexture(texture_);
        texture_ = render::WHITE_TEXTURE;
        imageWidth_ = imageHeight_ = 0;
    } else if (texture_ != render::WHITE_TEXTURE && img.width == imageWidth_ &&
               img.height == imageHeight_) {
        // A picture of unchanged size reuses the texture and keeps its id.
        device.UpdateTexture(texture_, img.rgba);
    } else {
        if (texture_ != render::WHITE_TEXTURE) device.DestroyTexture(texture_);
        texture_ = device.CreateTexture(img.width, img.height, img.rgba);
        imageWidth_ = img.width;
        imageHeight_ = img.height;
    }
    device_ = &device;
    key_ = key;
}

// Lays the text out without making a picture. The argument alone decides wrapping, whatever
// wrapping_ says; without a UI system the size is zero.
Vec2 Label::PreferredSize(float wrapWidth) {
    UiSystem* ui = UiSystem::Of(runtime());
    if (!ui) return {};
    float scale = ui->scaleFactor();
    std::vector<TextRun> runs = RichText::Parse(text_, color(), richText_);
    TextLayout::Options options;
    options.family = fontFamily_;
    options.pixelSize = std::max(1, ToPixels(fontSize_, scale));
    options.wrapWidth = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth * scale)) : 0;
    options.lineSpacing = ToPixels(lineSpacing_, scale);
    TextLayout layout = TextLayout::Build(runs, ui->text(), options);
    return {layout.width / scale, layout.height / scale};
}

void Label::Draw(UiDrawContext& context) {
    if (!context.ui || fontSize_ <= 0.0f) return;
    Rect r = rectTransform().rect();
    float scale = context.scaleFactor;
    Key key = MakeKey(scale, r.width, context.ui->textGeneration());
    if (!key_ || !(*key_ == key) || device_ != &context.render.device) {
        Rasterize(key, context.ui->text(), context.render.device);
    }
    if (texture_ == render::WHITE_TEXTURE || imageWidth_ <= 0) return;

    render::Color c = tint();
    // The texture already holds the label's RGB, so only its alpha is multiplied in: tint 1, label
    // 0.5 and group 0.5 give 0.25.
    c.a *= color().a * context.alpha;
    if (c.a <= 0.0f) return;

    // The text block (without the picture's margin) placed in the rectangle.
    float bw = layout_.width / scale, bh = layout_.height / scale;
    float x = r.x, y = r.yMax() - bh;
    HorizontalAlignment h = Horizontal(alignment_);
    // Text wider than the rectangle makes the difference negative, so it overflows equally on both
    // sides.
    if (h == HorizontalAlignment::Center) x = r.x + (r.width - bw) * 0.5f;
    if (h == HorizontalAlignment::Right) x = r.xMax() - bw;
    VerticalAlignment v = Vertical(alignment_);
    if (v == VerticalAlignment::Middle) y = r.y + (r.height - bh) * 0.5f;
    if (v == VerticalAlignment::Bottom) y = r.y;
    // The picture has a margin around the text block, so its corner starts that much further out
    // and the text itself stays aligned.
    float pad = padding_ / scale;
    Rect quad{x - pad, y - pad, imageWidth_ / scale, imageHeight_ / scale};

    // Unscaled, unturned text lands on whole target pixels, so glyphs stay crisp.
    const Affine2& m = transform().LocalToWorld();
    if (std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f && std::abs(m.a - scale) < 1e-4f * scale &&
        std::abs(m.d - scale) < 1e-4f * scale) {
        Vec2 topLeft = context.render.layout.ScreenToTarget(m.Apply({quad.x, quad.yMax()}));
        // The offset from the nearest whole pixel is turned back into canvas units: a left edge at
        // 10.3 with m.a = 2 moves by 0.15 units, which is 0.3 pixels.
        quad.x -= (topLeft.x - std::round(topLeft.x)) / m.a;
        quad.y += (topLeft.y - std::round(topLeft.y)) / m.d;
    }
    AddQuad(context, {quad, 0, 0, 1, 1}, texture_, c);
}

}  // namespace engine::ui
