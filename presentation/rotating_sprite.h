#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine::render {
class SpriteRenderer;
}

namespace presentation {

// Fakes a smoothly lit turning object (a spinner, a wheel) with four pictures, one drawn for
// each quarter turn: after every frame the object's angle about the view axis picks the
// quarter, whose picture is drawn opaque underneath, and the next quarter's picture fades in
// on top as the angle moves through the quarter. The two other pictures are hidden.
//
// The four renderers sit on objects that live as long as this component (its children).
class RotatingSprite : public engine::Component {
public:
    engine::render::SpriteRenderer* sprite1 = nullptr;
    engine::render::SpriteRenderer* sprite2 = nullptr;
    engine::render::SpriteRenderer* sprite3 = nullptr;
    engine::render::SpriteRenderer* sprite4 = nullptr;
    int topSpriteOrder = 1;
    int bottomSpriteOrder = 0;
    bool display = true;
    engine::render::Color opaque = engine::render::Color::White();
    engine::render::Color translucent = engine::render::Color::White();

    // Shows or hides the two drawn pictures (from the next frame's end on).
    void SetDisplay(bool value) { display = value; }

    // The angle in [0, 360) and the quarter (0..3) a rotation in degrees falls in.
    static float NormalizeAngle(float degrees);
    static int QuarterOf(float normalizedDegrees);

    // Applies an angle now (what LateUpdate does with the object's own angle).
    void ApplyAngle(float degrees);

protected:
    void LateUpdate() override;
};

}  // namespace presentation
