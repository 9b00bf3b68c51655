#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine::render {

// Draws a sprite at its object through the object's full world transform (position, rotation,
// scale, and the foreshortening of rotations about x and y). The sprite's pivot sits at the
// object's origin; flips mirror the picture about the pivot. The colour multiplies the
// sprite's pixels (straight alpha). Drawn in its sorting layer at its order in layer; nothing
// is drawn while the component is disabled, its object inactive, or it has no sprite.
class SpriteRenderer : public RenderableComponent {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlipX(bool f) { flipX_ = f; }
    void SetFlipY(bool f) { flipY_ = f; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Tiled drawing (backdrops): the sprite repeats at its own size over `size` world units,
    // placed by the sprite's pivot; the last row and column are cut to fit. Nothing: the
    // sprite is drawn once at its own size.
    void SetTiledSize(std::optional<Vec2> size) { tiledSize_ = size; }
    const std::optional<Vec2>& tiledSize() const { return tiledSize_; }
    // The size the renderer covers in local units: the tiled size, else the sprite's size.
    Vec2 drawnSize() const;

    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; }

    // The sprite's corners in world space (top-left, top-right, bottom-right, bottom-left of
    // the picture as drawn, flips included). False without a sprite.
    bool WorldCorners(Vec2 (&corners)[4]) const;
    // The axis-aligned world rectangle around the drawn sprite (empty without a sprite).
    Rect bounds() const;

    void CollectDrawItems(const RenderContext& context, DrawList& out) override;

  private:
    void AddTiles(const RenderContext& context, DrawList& out, int layer) const;

    std::optional<Vec2> tiledSize_;
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine::render
