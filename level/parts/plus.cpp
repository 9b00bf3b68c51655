/*
 * Turns a body at a steady rate and blends four pictures to match. The physics step advances
 * rotationAngle_ and asks the body to follow; the frame's late update reads the same angle to
 * choose the pictures. Start must come first, as it looks up the body and the renderers, and a
 * missing one is skipped.
 */
#include "level/parts/plus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace level {

void Plus::Start() {
    body_ = GetComponent<engine::physics::Rigidbody>();
    engine::Object* sprites[4] = {plusSprite1, plusSprite2, plusSprite3, plusSprite4};
    for (int i = 0; i < 4; ++i) {
        renderers_[i] =
            sprites[i] ? sprites[i]->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    }
    rotationAngle_ = 0.0f;
}

void Plus::FixedUpdate() {
    float direction = spinClockwise ? -1.0f : 1.0f;
    // At 4 seconds per turn and a 0.02 s step this adds 1.8 degrees. secondsPerRotation must be
    // above zero.
    rotationAngle_ += direction * 360.0f * runtime().time().fixedDeltaTime() / secondsPerRotation;
    while (rotationAngle_ >= 360.0f) rotationAngle_ -= 360.0f;
    while (rotationAngle_ <= -360.0f) rotationAngle_ += 360.0f;
    if (body_) body_->MoveRotation(rotationAngle_);
}

void Plus::UpdateSprites() {
    float a = rotationAngle_;
    int opaque = 0, fading = 1;  // 0-based renderer numbers
    float r = a;
    // Angles run from 0 down towards -360 clockwise and up towards 360 otherwise. The fading
    // picture is the next one, growing in over the opaque one: at -120 clockwise, renderer 1 is
    // opaque, r is -30 and renderer 2 has alpha 1/3.
    if (spinClockwise) {
        if (a > -90.0f) {
            opaque = 0, fading = 1, r = a;
        } else if (a > -180.0f) {
            opaque = 1, fading = 2, r = a + 90.0f;
        } else if (a > -270.0f) {
            opaque = 2, fading = 3, r = a + 180.0f;
        } else {
            opaque = 3, fading = 0, r = a + 270.0f;
        }
    } else {
        if (a < 90.0f) {
            opaque = 0, fading = 3, r = a;
        } else if (a < 180.0f) {
            opaque = 3, fading = 2, r = a - 90.0f;
        } else if (a < 270.0f) {
            opaque = 2, fading = 1, r = a - 180.0f;
        } else {
            opaque = 1, fading = 0, r = a - 270.0f;
        }
    }
    for (int i = 0; i < 4; ++i) {
        engine::render::SpriteRenderer* renderer = renderers_[i];
        if (!renderer) continue;
        if (i == opaque) {
            renderer->SetEnabled(true);
            renderer->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
            renderer->SetSortingOrder(1);
        } else if (i == fading) {
            renderer->SetEnabled(true);
            renderer->SetColor({1.0f, 1.0f, 1.0f, std::clamp(std::fabs(r) / 90.0f, 0.0f, 1.0f)});
            renderer->SetSortingOrder(2);
        } else {
            renderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            renderer->SetEnabled(false);
        }
    }
}

}  // namespace level
