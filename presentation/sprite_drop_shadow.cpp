/*
 * Gives a sprite a second, offset renderer as its shadow. Start builds the shadow object and
 * copies what stays fixed, and Place then copies position, rotation, scale, flips and visibility
 * at the end of each frame. The shadow is a separate object, so OnDisable has to hide it and
 * OnDestroy has to remove it.
 */
#include "presentation/sprite_drop_shadow.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/pictures_drawn.h"
#include "themes/load_sprite_from_current_theme.h"
#include "themes/theme.h"
#include "themes/theme_source.h"

namespace presentation {

namespace {

// No theme source or no current theme counts as not wanting shadows.
bool ThemeWantsShadows(const engine::Runtime& runtime) {
    const themes::ThemeSource* source = themes::ThemeSource::Of(runtime);
    const themes::Theme* theme = source ? source->CurrentTheme() : nullptr;
    return theme && theme->useSpriteShadow;
}

}  // namespace

bool DropShadowsDrawn(const engine::Runtime& runtime) { return PicturesDrawn(runtime); }

SpriteDropShadow* AddDropShadow(engine::Object& look) {
    // Callers must expect null here: where nothing is drawn, no component is added at all.
    if (!DropShadowsDrawn(look.world().runtime())) return nullptr;
    return look.AddComponent<SpriteDropShadow>();
}

void SpriteDropShadow::Start() {
    spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer) return;
    engine::Object* made = world().CreateObject("SpriteShadow");
    // Held weakly because the shadow object can be destroyed before this component; the raw
    // renderer pointer is used only after this reference has been checked.
    shadow = made->Ref();
    shadowSpriteRenderer =
        made->AddComponent<engine::render::SpriteRenderer>(spriteRenderer->sprite());
    shadowSpriteRenderer->SetColor(shadowMaterial);
    shadowSpriteRenderer->SetSortingLayerName(spriteRenderer->sortingLayerName());
    shadowSpriteRenderer->SetSortingOrder(0);
    if (auto* loader = GetComponent<themes::LoadSpriteFromCurrentTheme>()) {
        auto* copy = made->AddComponent<themes::LoadSpriteFromCurrentTheme>();
        copy->spriteAtlasIndex = loader->spriteAtlasIndex;
        // The copy's override takes the first name available: the loader's current name, then its
        // override, then the name of the sprite now shown.
        if (!loader->GetSpriteName().empty()) {
            copy->spriteNameOverride = loader->GetSpriteName();
        } else if (!loader->spriteNameOverride.empty()) {
            copy->spriteNameOverride = loader->spriteNameOverride;
        } else if (spriteRenderer->sprite()) {
            copy->spriteNameOverride = spriteRenderer->sprite()->name;
        }
        // From here on the copied loader chooses the shadow's picture, and Place leaves the sprite
        // alone.
        followsTheme_ = true;
    }
    // Places the shadow at once, so it does not wait at its creation spot for the first
    // LateUpdate.
    Place();
}

bool SpriteDropShadow::ShadowShown() const {
    return shadowSpriteRenderer && shadow && shadowSpriteRenderer->enabled();
}

void SpriteDropShadow::LateUpdate() {
    Place();
}

void SpriteDropShadow::Place() {
    engine::Object* target = shadow.get();
    if (!target || !spriteRenderer) return;
    engine::Transform& mine = transform();
    target->transform().SetPosition(mine.position() + shadowOffset);
    target->transform().SetEulerAngles(mine.eulerAngles());
    // The shadow is created without a parent, so the source's full world scale goes in as its
    // local scale.
    target->transform().SetLocalScale(mine.lossyScale());
    // A source without a theme loader may change its picture itself (a flip-book).
    if (!followsTheme_) shadowSpriteRenderer->SetSprite(spriteRenderer->sprite());
    shadowSpriteRenderer->SetFlipX(spriteRenderer->flipX());
    shadowSpriteRenderer->SetFlipY(spriteRenderer->flipY());
    // Worked out again each frame, so a theme switch or a disabled source renderer shows or hides
    // the shadow without any notification.
    shadowSpriteRenderer->SetEnabled(ThemeWantsShadows(runtime()) && spriteRenderer->isActiveAndEnabled());
}

void SpriteDropShadow::OnDisable() {
    // The source's object went inactive: no more LateUpdate to hide the shadow.
    if (shadow && shadowSpriteRenderer) shadowSpriteRenderer->SetEnabled(false);
}

void SpriteDropShadow::OnDestroy() {
    if (engine::Object* target = shadow.get()) target->Destroy();
    shadow.reset();
    shadowSpriteRenderer = nullptr;
}

}  // namespace presentation
