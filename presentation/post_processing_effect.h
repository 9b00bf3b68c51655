#pragma once

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"

namespace presentation {

// How the finished picture is graded: a colour laid over the whole game area with a blend
// (a dusk tint with alpha, an additive glow). Our renderer has no shader stage, so grading
// is a full-screen overlay.
struct PostProcessingMaterial {
    engine::render::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::render::BlendMode blend = engine::render::BlendMode::Alpha;
};

// Passes the camera's picture through `postProcessingMaterial` before it reaches the screen:
// while active it adds one quad over the game area, drawn after everything else (front-most
// sorting layer, highest order). A transparent material draws nothing.
class PostProcessingEffect : public engine::render::RenderableComponent {
public:
    static constexpr int ORDER_IN_LAYER = 32767;

    PostProcessingMaterial postProcessingMaterial;

    void CollectDrawItems(const engine::render::RenderContext& context,
                          engine::render::DrawList& out) override;
};

}  // namespace presentation
