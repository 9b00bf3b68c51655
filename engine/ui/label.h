#pragma once

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::render {
class GraphicsDevice;
}

namespace engine::ui {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Text in its element's rectangle, drawn with the runtime's text rasterizer.
//
// fontSize is in canvas units (the font's em size on the 1440 × 2560 reference); the text is
// rasterised at fontSize × the canvas scale factor in whole pixels, so it is sharp on every
// screen. It wraps at the rectangle's width (unless wrapping is off), breaks at '\n', and
// overflows the rectangle rather than being cut. The markup of RichText is understood unless
// richText is off. Optional: a top-to-bottom colour gradient, an outline and a drop shadow
// (sizes in canvas units).
//
// The picture is one texture, made on first draw and kept until something that changes its
// pixels changes: text, size, font, wrap width, alignment, spacing, the colour's RGB,
// gradient, outline or shadow, or the screen's scale. Alpha, tint and canvas group fades only
// change the vertex colour and never re-rasterise, so fades cost nothing. The texture is freed
// when the label is destroyed.
class Label : public Graphic {
  public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}
    ~Label() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    const std::string& fontFamily() const { return fontFamily_; }
    void SetFontFamily(std::string family) { fontFamily_ = std::move(family); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool wrapping() const { return wrapping_; }
    void SetWrapping(bool w) { wrapping_ = w; }
    bool richText() const { return richText_; }
    void SetRichText(bool r) { richText_ = r; }
    // Extra space between lines, canvas units.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }

    const std::optional<ColorGradient>& colorGradient() const { return gradient_; }
    void SetColorGradient(std::optional<ColorGradient> g) { gradient_ = g; }
    // Takes a gradient registered with the UI system by name; false (and no gradient) when the
    // name is unknown.
    bool SetColorGradientPreset(std::string_view name);

    void SetOutline(float width, render::Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }
    float outlineWidth() const { return outlineWidth_; }
    void SetShadow(Vec2 offset, render::Color color) {
        shadowOffset_ = offset;
        shadowColor_ = color;
    }
    Vec2 shadowOffset() const { return shadowOffset_; }

    // The size the text needs, canvas units: unwrapped, or wrapped at the given width.
    Vec2 PreferredSize(float wrapWidth = 0.0f);
    // The layout of the last picture (tests and tools).
    const TextLayout& lastLayout() const { return layout_; }
    // How many times the picture was made (tests: the cache holds).
    int rasterizeCount() const { return rasterizeCount_; }
    render::TextureId texture() const { return texture_; }

    void Draw(UiDrawContext& context) override;

  protected:
    void OnDestroy() override;

  private:
    // Everything the picture's pixels depend on.
    struct Key {
        std::string text;
        std::string family;
        int pixelSize = 0;
        int wrapWidth = 0;
        int lineSpacing = 0;
        HorizontalAlignment alignment = HorizontalAlignment::Left;
        bool richText = true;
        float r = 1, g = 1, b = 1;
        std::optional<ColorGradient> gradient;
        int outline = 0;
        render::Color outlineColor;
        Vec2 shadow;
        render::Color shadowColor;
        unsigned generation = 0;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(float scaleFactor, float rectWidth, unsigned generation) const;
    void Rasterize(const Key& key, TextRasterizer& rasterizer, render::GraphicsDevice& device);
    void FreeTexture();

    std::string text_;
    float fontSize_ = 64.0f;
    std::string fontFamily_ = DEFAULT_FONT_FAMILY;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrapping_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;
    std::optional<ColorGradient> gradient_;
    float outlineWidth_ = 0.0f;
    render::Color outlineColor_ = render::Color::Black();
    Vec2 shadowOffset_{};
    render::Color shadowColor_ = render::Color(0, 0, 0, 0.5f);

    std::optional<Key> key_;
    TextLayout layout_;
    int imageWidth_ = 0, imageHeight_ = 0, padding_ = 0;
    render::TextureId texture_ = render::WHITE_TEXTURE;
    render::GraphicsDevice* device_ = nullptr;
    int rasterizeCount_ = 0;
};

}  // namespace engine::ui
