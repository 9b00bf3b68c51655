#pragma once

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_layout.h"

namespace engine::render {

class Camera;
class GraphicsDevice;
class SortingLayers;

// What a renderable sees while it adds its draw items for a frame.
struct RenderContext {
    const ScreenLayout& layout;  // target size and the game area in target pixels
    const Camera* camera;        // the main camera; null when there is none
    Affine2 worldToTarget;       // world units -> target pixels through that camera
    const SortingLayers& sortingLayers;
    GraphicsDevice& device;  // for textures a renderable makes itself (text, glyphs)
};

// Anything that draws: sprite renderers, UI canvases, particle systems. Registered with the
// RenderSystem, which calls CollectDrawItems once per frame in its Render phase, in
// registration order, then sorts all items by sorting layer, order in layer and submission
// order. Draw items are in render-target pixels; items with no clip rectangle are clipped to
// the game area.
class Renderable {
  public:
    virtual ~Renderable() = default;
    virtual void CollectDrawItems(const RenderContext& context, DrawList& out) = 0;
};

// A component that is a renderable while it is active and enabled: it registers with the
// runtime's RenderSystem in OnEnable and leaves it in OnDisable (no render system: it simply
// never draws). Subclasses overriding OnEnable / OnDisable must call these.
class RenderableComponent : public Component, public Renderable {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool registered_ = false;
};

}  // namespace engine::render
