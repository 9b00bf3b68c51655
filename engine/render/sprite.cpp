#include "engine/render/sprite.h"

namespace engine::render {

std::shared_ptr<Sprite> Sprite::Solid(Vec2 sizeInUnits, Vec2 pivot) {
    // The white texture is a single texel, but a sprite's world size comes from its rect and
    // pixels per unit. So the rect is made up: 1000 "pixels" along the longer side, with the
    // pixels per unit that give the requested size, sampled well inside the one white texel.
    auto s = std::make_shared<Sprite>();
    s->name = "Solid";
    s->texture = WHITE_TEXTURE;
    constexpr int UNITS = 1000;
    float longest = sizeInUnits.x > sizeInUnits.y ? sizeInUnits.x : sizeInUnits.y;
    if (longest <= 0.0f) return s;  // empty: draws nothing
    s->pixelsPerUnit = UNITS / longest;
    s->rect = {0, 0, static_cast<int>(sizeInUnits.x * s->pixelsPerUnit + 0.5f),
               static_cast<int>(sizeInUnits.y * s->pixelsPerUnit + 0.5f)};
    s->u0 = 0.25f;
    s->v0 = 0.25f;
    s->u1 = 0.75f;
    s->v1 = 0.75f;
    s->pivot = pivot;
    return s;
}

}  // namespace engine::render
