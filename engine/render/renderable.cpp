/*
 * Ties a component's enabled state to its registration with the runtime's RenderSystem,
 * remembering whether it registered so that OnDisable without a registration does nothing.
 */
#include "engine/render/renderable.h"

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace engine::render {

void RenderableComponent::OnEnable() {
    if (RenderSystem* render = RenderSystem::Of(runtime())) {
        render->Register(this);
        registered_ = true;
    }
}

void RenderableComponent::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (RenderSystem* render = RenderSystem::Of(runtime())) render->Unregister(this);
}

}  // namespace engine::render
