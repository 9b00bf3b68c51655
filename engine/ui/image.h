#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// Insets of a rectangle's four edges.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Insets&) const = default;
};

// A sprite, or a plain colour, filling its element's rectangle.
//
// Simple: the sprite stretched over the rectangle (or, with preserveAspect, the largest
// rectangle of the sprite's shape centred in it). Sliced: a nine-patch whose corners keep
// their size: `sliceBorder` gives the borders as fractions of the sprite (0.25 = a quarter of
// its width or height) and `sliceSize` how many canvas units each border is drawn; the edges
// stretch along one axis and the middle along both. A border wider than half the rectangle is
// shrunk so the two sides meet. Without a sprite the image is a rectangle of its colour.
// An image with alpha 0 draws nothing but still takes touches (an invisible hit area).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced };

    Image() = default;
    explicit Image(std::shared_ptr<const render::Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<const render::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const render::Sprite> sprite) { sprite_ = std::move(sprite); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p) { preserveAspect_ = p; }
    void SetSlices(Insets borderFractions, Insets borderSize) {
        type_ = Type::Sliced;
        sliceBorder_ = borderFractions;
        sliceSize_ = borderSize;
    }
    // Sliced by the borders the sprite's atlas gives it (whatever sprite it shows later, a
    // theme switch included); a sprite without borders is drawn simple.
    void SetSlicedBySprite() { type_ = Type::Sliced; slicesFromSprite_ = true; }
    Insets sliceBorder() const { return sliceBorder_; }
    Insets sliceSize() const { return sliceSize_; }

    void Draw(UiDrawContext& context) override;

  private:
    void DrawSliced(UiDrawContext& context, const Rect& r, render::Color color);
    bool slicesFromSprite_ = false;

    std::shared_ptr<const render::Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    Insets sliceBorder_;
    Insets sliceSize_;
};

}  // namespace engine::ui
