/*
 * Builds a peg with a SpriteDropShadow and checks the separate object, found by the name
 * SpriteShadow, that the component makes and keeps in step with it. Each test steps a frame before
 * it looks, because the shadow is brought up to date by frames rather than by the setters. Whether
 * it shows depends on the current theme, on the source's renderer and on the source's object being
 * active. A themed source also passes its sprite's name and atlas on to its shadow.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/sprite_drop_shadow.h"
#include "tests/presentation/presentation_fixture.h"
#include "themes/load_sprite_from_current_theme.h"

namespace presentation::test {
namespace {

using SpriteDropShadowTest = PresentationTest;

// The source object and the two components the tests read or change. These are plain pointers that
// own nothing, so they must not be used once the object is destroyed.
struct Peg {
    engine::Object* object;
    engine::render::SpriteRenderer* renderer;
    SpriteDropShadow* shadow;
};

// Gives the peg a position, turn, scale, layer and order of its own, so that a value the shadow
// failed to take over stands out. With themed set, the theme loader is already on the object when
// the shadow component is added.
Peg MakePeg(engine::World& world, bool themed) {
    engine::Object* o = world.CreateObject("Peg");
    o->transform().SetPosition({0.4f, -0.2f, 0});
    o->transform().SetRotation(30);
    o->transform().SetLocalScale({2, 2, 1});
    auto sprite = engine::render::Sprite::Solid({0.1f, 0.1f});
    sprite->name = "Peg.Brass";
    auto* renderer = o->AddComponent<engine::render::SpriteRenderer>(sprite);
    renderer->SetSortingLayerName("Track");
    renderer->SetSortingOrder(7);
    if (themed) {
        auto* loader = o->AddComponent<themes::LoadSpriteFromCurrentTheme>();
        loader->spriteAtlasIndex = themes::Theme::ATLAS_TRACK_COMPONENTS;
    }
    return {o, renderer, o->AddComponent<SpriteDropShadow>()};
}

TEST_F(SpriteDropShadowTest, ShadowFollowsItsSourceOffsetAndTurned) {
    Peg peg = MakePeg(world(), false);
    Frame();
    engine::Object* shadow = world().FindByName("SpriteShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->childCount(), 0u);
    auto* renderer = shadow->GetComponent<engine::render::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite(), peg.renderer->sprite());
    EXPECT_EQ(renderer->sortingLayerName(), "Track");
    // The shadow shares the layer of its source but not its order of 7; at 0 it lies beneath the
    // peg.
    EXPECT_EQ(renderer->sortingOrder(), 0);
    EXPECT_EQ(renderer->color(), peg.shadow->shadowMaterial);
    peg.object->transform().SetPosition({1, 1, 0});
    peg.object->transform().SetRotation(-60);
    Frame();
    // The offset is 0.0075 to the right and 0.0075 down in world axes, measured with the peg
    // turned and scaled by 2.
    EXPECT_NEAR(shadow->transform().position().x, 1.0075f, 1e-5f);
    EXPECT_NEAR(shadow->transform().position().y, 0.9925f, 1e-5f);
    EXPECT_NEAR(shadow->transform().rotation(), 300.0f, 1e-3f);  // -60, as angles are kept
    EXPECT_NEAR(shadow->transform().lossyScale().x, 2.0f, 1e-5f);
    EXPECT_TRUE(peg.shadow->ShadowShown());
}

TEST_F(SpriteDropShadowTest, HiddenWhenTheThemeOrTheSourceSaysSo) {
    Peg peg = MakePeg(world(), false);
    Frame();
    EXPECT_TRUE(peg.shadow->ShadowShown());
    themes.Switch(themes.second);  // a theme without sprite shadows
    Frame();
    EXPECT_FALSE(peg.shadow->ShadowShown());
    themes.Switch(themes.first);
    Frame();
    EXPECT_TRUE(peg.shadow->ShadowShown());
    peg.renderer->SetEnabled(false);
    Frame();
    EXPECT_FALSE(peg.shadow->ShadowShown());
    peg.renderer->SetEnabled(true);
    Frame();
    EXPECT_TRUE(peg.shadow->ShadowShown());
    // The source's object switched off: no frame of its own to hide the shadow in.
    peg.object->SetActive(false);
    Frame();
    // The shadow object can still be found while its source is inactive: it is hidden through its
    // renderer, not destroyed.
    EXPECT_FALSE(world()
                     .FindByName("SpriteShadow")
                     ->GetComponent<engine::render::SpriteRenderer>()
                     ->enabled());
    peg.object->SetActive(true);
    Frame();
    EXPECT_TRUE(peg.shadow->ShadowShown());
}

TEST_F(SpriteDropShadowTest, ThemedSourceGivesAThemedShadowAndTakesItAlong) {
    Peg peg = MakePeg(world(), true);
    Frame();
    engine::Object* shadow = world().FindByName("SpriteShadow");
    ASSERT_NE(shadow, nullptr);
    auto* loader = shadow->GetComponent<themes::LoadSpriteFromCurrentTheme>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->spriteAtlasIndex, themes::Theme::ATLAS_TRACK_COMPONENTS);
    // The override carries the name of the sprite the peg was given, not the name of either
    // object.
    EXPECT_EQ(loader->spriteNameOverride, "Peg.Brass");
    peg.object->Destroy();
    // One frame for the peg and one for the shadow that follows it. The shadow is then looked up
    // by name again, since the earlier pointer may no longer be used.
    Frame();
    Frame();
    EXPECT_EQ(world().FindByName("SpriteShadow"), nullptr);
}

}  // namespace
}  // namespace presentation::test
