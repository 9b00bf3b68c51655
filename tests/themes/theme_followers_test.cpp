/*
 * Runs the components that take sprites, colours, text looks and scales from the current theme,
 * inside a real runtime on a device that draws nothing. The fixture offers its Source as the
 * runtime's ThemeSource; the tests build objects, step frames and compare what the objects show
 * with what the Source hands out at that moment. Every switch loads new atlases, so the same
 * sprite name then yields a different sprite, and that makes a reload visible. Followers react at
 * the end of a frame, so a switch has to be followed by a step before its effect can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/null/null_device.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "themes/load_animated_sprite_from_current_theme.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"
#include "themes/scale_background_for_theme.h"
#include "themes/title_particles.h"
#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "themes/theme_list.h"
#include "themes/follower_roll.h"

namespace themes {
namespace {

// The path is fixed when the test is built, so unlike a path from the environment it needs no
// setup at run time.
const std::filesystem::path SOURCE = GIZMO_TEST_SOURCE_DIR;

// The test themes, each theme's atlases loaded afresh from one small SVG folder.
class Source : public ThemeSource {
public:
    // Theme 0 is selected here so that a current theme with loaded atlases exists before any test
    // asks for a sprite. The device and the list are both complete by the time the body runs.
    Source() : list(ThemeList::Load(SOURCE / "tests" / "testdata" / "themes")) {
        Switch(0);
    }
    const Theme* CurrentTheme() const override { return list.current(); }
    int ThemeCounter() const override { return list.counter(); }

    // The loader ignores the path it is given and fills every atlas from the same folder. Themes
    // therefore offer the same sprite names, but each call makes new atlas objects, so sprites
    // from before and after a switch never compare equal.
    void Switch(std::size_t number) {
        list.SetTheme(number, [this](const std::filesystem::path&) {
            auto atlas = std::make_shared<engine::render::SpriteAtlas>(device);
            atlas->Load(SOURCE / "tests" / "testdata" / "render" / "atlas", engine::render::AtlasScale::Lo);
            return atlas;
        });
    }
    // The lookup uses the theme current at the time of the call. An expectation written after
    // Switch thus compares against the new theme's sprite, even if its text is the same as before.
    std::shared_ptr<const engine::render::Sprite> Sprite(int atlas, const char* name) const {
        return list.current()->GetSpriteAtlas(atlas)->Get(name);
    }

    // Declared before the list so that it is destroyed after it: the atlases held by the list are
    // built on this device.
    engine::render::NullDevice device;
    ThemeList list;
};

class Followers : public ::testing::Test {
protected:
    Source source;  // outlives the runtime
    engine::Runtime runtime;
    // The service is registered in the constructor, before a test can create a component that
    // looks for it.
    Followers() { runtime.services().Provide<ThemeSource>(&source); }
};

TEST_F(Followers, SpritesFollowASwitchAtTheEndOfItsFrame) {
    engine::Object* o = runtime.world().CreateObject("marble");
    // The follower on this object is given no name, so it goes by the sprite already on the
    // renderer, here "red". The next object has an empty image and names its sprite and atlas
    // itself.
    auto* renderer = o->AddComponent<engine::render::SpriteRenderer>(source.Sprite(0, "red"));
    o->AddComponent<LoadSpriteFromCurrentTheme>();
    engine::Object* named = runtime.world().CreateObject("override");
    auto* image = named->AddComponent<engine::ui::Image>();
    auto* byName = named->AddComponent<LoadSpriteFromCurrentTheme>();
    byName->spriteAtlasIndex = Theme::ATLAS_UI;
    byName->spriteNameOverride = "blue";
    engine::Object* bare = runtime.world().CreateObject("bare");
    auto* bareRenderer = bare->AddComponent<engine::render::SpriteRenderer>();
    bare->AddComponent<LoadSpriteFromCurrentTheme>();
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->sprite(), source.Sprite(0, "red"));
    EXPECT_EQ(image->sprite(), source.Sprite(3, "blue"));

    source.Switch(1);
    EXPECT_NE(renderer->sprite(), source.Sprite(0, "red"));  // not before the frame ends
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->sprite(), source.Sprite(0, "red"));
    EXPECT_EQ(image->sprite(), source.Sprite(3, "blue"));
    // An object that showed nothing and named nothing is never touched.
    EXPECT_EQ(bareRenderer->sprite(), nullptr);
}

// What a follower is doing when the theme switches, and how many reloads that earns it by
// the end of the frames after: each switch seen once, a hidden follower caught up when shown.
struct SwitchSeen {
    const char* what;
    // When set, the object is deactivated a full frame before the switch, so the follower is
    // already hidden when the theme changes.
    bool hiddenAtSwitch;
    int switches;       // made within one frame
    bool shownLater;    // shown (again) a frame after the switch frame
    int reloadsAfter;   // beyond the one at start
};

// All the cases share one runtime and theme list, so the theme carries over. By "hidden at the
// switch, shown later" theme 1 is already current and is set again, and one reload is still
// expected: what counts is the switch, not whether the number changed.
TEST_F(Followers, EachSwitchReloadsAFollowerOnceWhetherShownOrHidden) {
    const SwitchSeen cases[] = {
        {"shown throughout", false, 1, false, 1},
        {"two switches in one frame", false, 2, false, 1},
        {"no switch", false, 0, false, 0},
        {"hidden at the switch, still hidden", true, 1, false, 0},
        {"hidden at the switch, shown later", true, 1, true, 1},
        {"hidden and shown again with no switch", true, 0, true, 0},
    };
    for (const SwitchSeen& c : cases) {
        engine::Object* o = runtime.world().CreateObject(c.what);
        auto* renderer = o->AddComponent<engine::render::SpriteRenderer>(source.Sprite(0, "red"));
        auto* follower = o->AddComponent<LoadSpriteFromCurrentTheme>();
        runtime.StepFrames(1);
        // The load at start counts as the first reload, which is why one is subtracted in the
        // comparison below.
        ASSERT_EQ(follower->reloadCount(), 1) << c.what;
        if (c.hiddenAtSwitch) o->SetActive(false);
        runtime.StepFrames(1);
        // The numbers alternate between 1 and 0, so two switches in one frame end on theme 0. Only
        // the last one matters to the follower, which reloads once.
        for (int i = 0; i < c.switches; ++i) source.Switch(static_cast<std::size_t>((i + 1) % 2));
        runtime.StepFrames(1);
        if (c.shownLater) o->SetActive(true);
        // Several frames pass so that a follower reloading again on every frame would be noticed,
        // not just one that reloads too late.
        runtime.StepFrames(3);
        EXPECT_EQ(follower->reloadCount() - 1, c.reloadsAfter) << c.what;
        // A follower that is still hidden has not caught up and may hold a sprite from before the
        // switch, so only active ones are compared.
        if (o->activeInHierarchy()) {
            EXPECT_EQ(renderer->sprite(), source.Sprite(0, "red")) << c.what;
        }
        o->Destroy();
        // The step lets the destruction take effect before the next case starts, and after the
        // last case before the roll is counted.
        runtime.StepFrames(1);
    }
    // A destroyed follower leaves the roll: the next switch does not reach for it.
    EXPECT_EQ(FollowerRoll::Of(runtime).size(), 0u);
}

// The override wins over the sprite the renderer already has, and an unknown name clears that
// sprite instead of leaving it in place.
TEST_F(Followers, MissingSpriteNamesDrawEmpty) {
    engine::Object* o = runtime.world().CreateObject("o");
    auto* renderer = o->AddComponent<engine::render::SpriteRenderer>(source.Sprite(0, "red"));
    o->AddComponent<LoadSpriteFromCurrentTheme>()->spriteNameOverride = "no such sprite";
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->sprite(), nullptr);
}

// The follower takes only the frame number from its leader and looks it up in its own list. At
// index 1 the leader shows "blue" and the follower "red".
TEST_F(Followers, FlipBooksShowTheirSynchronizersFrame) {
    engine::Object* a = runtime.world().CreateObject("a");
    auto* ra = a->AddComponent<engine::render::SpriteRenderer>();
    auto* leader = a->AddComponent<LoadAnimatedSpriteFromCurrentTheme>();
    leader->sprites = {"red", "blue", "missing"};
    engine::Object* b = runtime.world().CreateObject("b");
    auto* rb = b->AddComponent<engine::render::SpriteRenderer>();
    auto* follower = b->AddComponent<LoadAnimatedSpriteFromCurrentTheme>();
    follower->sprites = {"blue", "red"};
    follower->SetSynchronizer(leader);
    runtime.StepFrames(1);
    EXPECT_EQ(ra->sprite(), source.Sprite(0, "red"));
    EXPECT_EQ(rb->sprite(), source.Sprite(0, "blue"));
    leader->currentSpriteIndex = 1;
    runtime.StepFrames(1);
    EXPECT_EQ(ra->sprite(), source.Sprite(0, "blue"));
    EXPECT_EQ(rb->sprite(), source.Sprite(0, "red"));
    leader->currentSpriteIndex = 7;  // out of range: the last frame stays
    runtime.StepFrames(1);
    EXPECT_EQ(ra->sprite(), source.Sprite(0, "blue"));
    // The switch and the new index fall in the same frame, and one step has to bring both: frame
    // 0, taken from the new atlas.
    source.Switch(1);
    leader->currentSpriteIndex = 0;
    runtime.StepFrames(1);
    EXPECT_EQ(ra->sprite(), source.Sprite(0, "red"));
    // The name without a sprite still counts as a frame, so the indices of the list stay as
    // written.
    EXPECT_EQ(leader->frameCount(), 3u);
}

TEST_F(Followers, ColoursAndTextLooksFromThePalette) {
    engine::Object* o = runtime.world().CreateObject("tinted");
    auto* image = o->AddComponent<engine::ui::Image>();
    o->AddComponent<LoadImageColorFromCurrentTheme>()->colorNumber = 1;
    engine::Object* white = runtime.world().CreateObject("white");
    auto* whiteImage = white->AddComponent<engine::ui::Image>();
    // The image starts out black so that the white expected for number 40 can only have come from
    // the follower.
    whiteImage->SetColor(Color::Black());
    white->AddComponent<LoadImageColorFromCurrentTheme>()->colorNumber = 40;
    engine::Object* title = runtime.world().CreateObject("title");
    auto* label = title->AddComponent<engine::ui::Label>();
    auto* look = title->AddComponent<LoadColorGradientFromCurrentTheme>();
    look->isTitle = true;
    look->gradientNumber = 1;
    engine::Object* plain = runtime.world().CreateObject("plain");
    auto* plainLabel = plain->AddComponent<engine::ui::Label>();
    auto* plainLook = plain->AddComponent<LoadColorGradientFromCurrentTheme>();
    plainLook->isText = true;
    plainLook->gradientNumber = 0;
    runtime.StepFrames(1);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(whiteImage->color(), Color::White());
    // The gradient is optional and is dereferenced on the next line, so the test must stop here if
    // there is none.
    ASSERT_TRUE(label->colorGradient().has_value());
    EXPECT_EQ(label->colorGradient()->top, Color::FromHex("#ffee00"));
    // Number 0: the default material and no gradient.
    EXPECT_FALSE(plainLabel->colorGradient().has_value());
    EXPECT_EQ(plainLabel->fontFamily(), Theme::DefaultTextMaterial().font);
}

TEST_F(Followers, BackdropsGrowByTheFirstKindSetAndKeepTileDensity) {
    // The test theme Alpha has a menu factor of 1.5 and no level factor.
    engine::Object* menu = runtime.world().CreateObject("menu backdrop");
    // With the menu factor of 1.5 the scale goes from 2 to 3 in x and y, while z stays 1. The
    // tiled size is divided by the same factor, from 3 x 6 to 2 x 4. Both flags are set to show
    // that the menu factor is the one used.
    menu->transform().SetLocalScale({2, 2, 1});
    auto* tiles = menu->AddComponent<engine::render::SpriteRenderer>(source.Sprite(1, "red"));
    tiles->SetTiledSize(engine::Vec2{3.0f, 6.0f});
    auto* both = menu->AddComponent<ScaleBackgroundForTheme>();
    both->isMenu = true;
    both->isLevel = true;
    engine::Object* level = runtime.world().CreateObject("level backdrop");
    level->AddComponent<ScaleBackgroundForTheme>()->isLevel = true;
    runtime.StepFrames(1);
    EXPECT_EQ(menu->transform().localScale(), engine::Vec3(3, 3, 1));
    EXPECT_EQ(*tiles->tiledSize(), engine::Vec2(2.0f, 4.0f));
    EXPECT_EQ(level->transform().localScale(), engine::Vec3(1, 1, 1));
    // A switch applies the factor to the scale the scene made, not on top of the last one.
    source.Switch(0);
    // The same theme is applied a second time: the scale must stay 3, where multiplying the
    // previous result would give 4.5.
    runtime.StepFrames(1);
    EXPECT_EQ(menu->transform().localScale(), engine::Vec3(3, 3, 1));
}

TEST_F(Followers, TitleEffectsScaleWithTheLevelCamera) {
    engine::Object* cam = runtime.world().CreateObject("Main Camera");
    cam->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    cam->AddComponent<engine::render::Camera>()->SetOrthographicSize(5.0f);
    engine::Object* title;
    engine::Object* stars;
    engine::anim::ParticleSystem* effect;
    TitleParticles* particles;
    {
        engine::World::ConstructionScope scope(runtime.world());  // configured before Awake
        title = runtime.world().CreateObject("title");
        stars = runtime.world().CreateObject("stars", title);
        effect = stars->AddComponent<engine::anim::ParticleSystem>();
        effect->playOnAwake = false;
        effect->gravityModifier = 0.5f;
        particles = title->AddComponent<TitleParticles>();
        particles->titleStars = effect;
    }
    runtime.StepFrames(1);
    EXPECT_FLOAT_EQ(particles->GetScaleFactor(), 2.0f);
    EXPECT_FALSE(effect->isPlaying());
    particles->StartTitleStars();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->gravityModifier, 1.0f);
    EXPECT_EQ(stars->transform().localScale(), engine::Vec3(2, 2, 2));
    // A second start must work from the original values; scaling the current ones would raise
    // gravity to 2.
    particles->StartTitleStars();  // again: no compounding
    EXPECT_FLOAT_EQ(effect->gravityModifier, 1.0f);
    particles->StartTitleParticles();  // none configured: nothing happens
}

}  // namespace
}  // namespace themes
