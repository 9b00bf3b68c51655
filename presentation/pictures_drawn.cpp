/*
 * Answers from the render system's device, and says no when the runtime has no render system.
 */
#include "presentation/pictures_drawn.h"

#include "engine/render/render_system.h"

namespace presentation {

bool PicturesDrawn(const engine::Runtime& runtime) {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Of(runtime);
    return render && render->device().DrawsPixels();
}

}  // namespace presentation
