#include "engine/render/sprite.h"

namespace engine::render {

std::shared_ptr<Sprite> Sprite::Solid(Vec2 sizeInUnits, Vec2 pivot) {
    // The white texture is 1×1: the sprite's rect is one pixel and its pixels-per-unit make
    // that pixel the requested size. Width and height may differ, so keep the rect square and
    // scale through a rect of 1000 "pixels" per side instead, sampled inside the one texel.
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
