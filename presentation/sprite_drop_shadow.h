#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/render/color.h"

namespace engine {
class Object;
class Runtime;
}
namespace engine::render {
class SpriteRenderer;
}

namespace presentation {

// A soft shadow under a sprite (pegs, marbles, pieces), for themes that want one.
//
// When the scene starts it makes a root object "SpriteShadow" with a sprite renderer of the
// same picture in the source's sorting layer at order 0, tinted with `shadowMaterial`; a
// source that follows the theme's sprites gets a shadow that follows them too. After every
// frame the shadow takes the source's world position plus `shadowOffset` (world units), its
// rotation and its scale. It is hidden while the theme has no sprite shadows, the source's
// renderer is off or the source's object is inactive, and it is destroyed with its source.
class SpriteDropShadow : public engine::Component {
public:
    // The shadow's look: a tint multiplied with the source picture (dark and see-through).
    engine::render::Color shadowMaterial{0.0f, 0.0f, 0.0f, 0.35f};
    engine::Vec3 shadowOffset{0.0075f, -0.0075f, 0.0f};

    engine::render::SpriteRenderer* spriteRenderer = nullptr;
    engine::WeakRef<engine::Object> shadow;
    engine::render::SpriteRenderer* shadowSpriteRenderer = nullptr;

    // Whether the shadow is drawn now.
    bool ShadowShown() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place();
    bool followsTheme_ = false;
};

// Whether drop shadows are worth building in this runtime: something draws its pictures (not
// the level checker's or a benchmark's null device, nor a runtime without a renderer).
bool DropShadowsDrawn(const engine::Runtime& runtime);

// Puts a drop shadow under the sprite of `look` (an object with a sprite renderer) when the
// runtime draws; answers it, or null when nothing would ever be drawn.
SpriteDropShadow* AddDropShadow(engine::Object& look);

}  // namespace presentation
