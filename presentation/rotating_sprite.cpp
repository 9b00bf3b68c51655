/*
 * Cross-fades four pictures by angle: the angle is brought into one turn, split into a quarter and
 * a remainder, and the remainder becomes the upper picture's alpha.
 */
#include "presentation/rotating_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace presentation {

float RotatingSprite::NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and needs a turn added
    // to become 270.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // fmod of a tiny negative angle plus 360 rounds up to 360 itself.
    if (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

int RotatingSprite::QuarterOf(float normalizedDegrees) {
    return std::clamp(static_cast<int>(normalizedDegrees / 90.0f), 0, 3);
}

void RotatingSprite::LateUpdate() {
    ApplyAngle(transform().rotation());
}

void RotatingSprite::ApplyAngle(float degrees) {
    float angle = NormalizeAngle(degrees);
    int quarter = QuarterOf(angle);
    // At 120 degrees the quarter is 1 and 30 remain, so sprite2 is opaque below and sprite3 lies
    // on top with alpha 0.33. Near 180 sprite3 is almost opaque, so its becoming the bottom
    // picture shows no jump.
    angle -= static_cast<float>(quarter) * 90.0f;
    const std::array<engine::render::SpriteRenderer*, 4> sprites = {sprite1, sprite2, sprite3,
                                                                    sprite4};
    engine::render::SpriteRenderer* bottom = sprites[static_cast<std::size_t>(quarter)];
    // After the last quarter the fade wraps round to sprite1.
    engine::render::SpriteRenderer* top = sprites[static_cast<std::size_t>((quarter + 1) % 4)];
    for (engine::render::SpriteRenderer* s : sprites) {
        if (s && s != bottom && s != top) s->SetEnabled(false);
    }
    if (bottom) {
        bottom->SetColor(opaque);
        bottom->SetSortingOrder(bottomSpriteOrder);
        bottom->SetEnabled(display);
    }
    if (top) {
        engine::render::Color c = translucent;
        // Replaces the alpha of `translucent`; only its red, green and blue count.
        c.a = std::clamp(angle / 90.0f, 0.0f, 1.0f);
        top->SetColor(c);
        top->SetSortingOrder(topSpriteOrder);
        top->SetEnabled(display);
    }
}

}  // namespace presentation
