/*
 * Adds a single quad over the game area, coloured and blended by the material, and adds nothing
 * when the colour's alpha is zero or the area is empty.
 */
#include "presentation/post_processing_effect.h"

#include "engine/render/sorting_layers.h"

namespace presentation {

void PostProcessingEffect::CollectDrawItems(const engine::render::RenderContext& context,
                                            engine::render::DrawList& out) {
    const engine::render::Color c = postProcessingMaterial.color;
    // Alpha decides whatever the blend, so an additive colour with zero alpha is skipped too.
    if (c.a <= 0.0f) return;
    const auto& area = context.layout.gameArea;
    if (area.empty()) return;
    const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.width), y1 = y0 + static_cast<float>(area.height);
    const engine::render::Vertex corners[4] = {
        {x0, y0, c, 0.0f, 0.0f},
        {x1, y0, c, 1.0f, 0.0f},
        {x1, y1, c, 1.0f, 1.0f},
        {x0, y1, c, 0.0f, 1.0f},
    };
    // Layers are indexed from zero: with five names the front one is 4.
    const int frontLayer = static_cast<int>(context.sortingLayers.Names().size()) - 1;
    out.AddQuad(frontLayer, ORDER_IN_LAYER, engine::render::WHITE_TEXTURE, corners,
                postProcessingMaterial.blend);
}

}  // namespace presentation
