/*
 * Builds the coin bonus as a tree of UI parts driven by one animator, and supplies the components
 * that give those parts their text, sound and particles. Showing the root starts everything: the
 * sound plays, the particle burst is scheduled and the "Play" state moves the parts by name. After
 * COIN_BONUS_SECONDS the animator passes to "End", whose behaviour calls the application object's
 * reward callback. The burst runs on its own timer beside the animator, so the two agree only
 * through the shared BURST_DELAY.
 */
#include "level/screen/coin_bonus_animation.h"

#include <memory>
#include <string>

#include "app/global_state.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/parts/level_sounds.h"
#include "presentation/ui_kit.h"
#include "themes/title_particles.h"

namespace level {

namespace kit = presentation::kit;

namespace ui = engine::ui;
namespace anim = engine::anim;
using anim::Ease;
using anim::TweenProperty;
using anim::TweenValue;
using app::GlobalState;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::render::Color;

void CoinBonusAnimation::OnEnable() {
    PlaySoundEffect("coinBonus", 1.0f, 1.0f, 0.0f);
}

void CoinBonusAnimationEndState::OnStateEnter(anim::Animator&) {
    if (GlobalState* g = GlobalState::instance) g->CallCoinRewardCallback();
}

void CoinBonusText::Awake() {
    if (auto* label = GetComponent<ui::Label>())
        label->SetText("+" + GlobalState::FormatNumber(COIN_BONUS));
}

void CoinBonusParticles::Awake() {
    rt = GetComponent<ui::RectTransform>();
    p = GetComponent<anim::ParticleSystem>();
    auto* camera = engine::render::Camera::Main(world());
    if (rt && camera) {
        // Keeps the burst in proportion to the camera's view: an orthographic size of 5 against
        // the reference 2.5 gives k = 2 and doubles the scale. The factor multiplies the current
        // scale, so running it again would compound it; Awake applies it once.
        float k = camera->orthographicSize() / REFERENCE_CAMERA_SIZE;
        Vec3 s = transform().localScale();
        transform().SetLocalScale({s.x * k, s.y * k, s.z * k});
    }
}

void CoinBonusParticles::OnEnable() {
    // This override replaces the base hook, so the base version has to be called explicitly.
    ThemeFollower::OnEnable();
    // Drops a burst still pending from an earlier showing. Hiding and showing again within
    // BURST_DELAY would otherwise leave two timers running.
    CancelInvokes();
    Invoke(BURST_DELAY, [this] {
        if (p) p->Play();
    });
}

void CoinBonusParticles::Reload(const themes::Theme& theme) {
    themes::SetParticleMaterial(&object(), theme.titleStarMaterial, theme);
}

namespace {

constexpr float D = COIN_BONUS_SECONDS;  // the length of the play state
constexpr int FLYING_COINS = 6;

// Scale keys for flat UI parts: z stays 1 while x and y may differ, which lets the ribbon open
// along one axis.
TweenValue S(float x, float y) {
    return TweenValue::Of(Vec3{x, y, 1.0f});
}
TweenValue S(float k) {
    return S(k, k);
}
TweenValue P(Vec2 p) {
    return TweenValue::Of(p);
}
TweenValue F(float v) {
    return TweenValue::Of(v);
}

// One move of a part, in seconds of the animation.
void Move(anim::AnimatorState& state, const std::string& path, TweenProperty property,
          TweenValue from, TweenValue to, float fromSeconds, float toSeconds,
          Ease ease = Ease::Linear) {
    // The animator state takes times as fractions of its length, so seconds are divided by D: with
    // D = 2.4, a move ending at 1.2 s ends at 0.5. Times past D would give fractions above 1.
    state.Animate(property, from, to, ease, fromSeconds / D, toSeconds / D, path);
}

anim::ParticleSystem* Burst(Object& o) {
    auto* p = o.AddComponent<anim::ParticleSystem>();
    // CoinBonusParticles decides when to play, so the system must not start by itself when the
    // object wakes.
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.5f;
    // With no continuous emission, all the particles come from the burst entry below.
    p->rateOverTime = 0.0f;
    p->bursts = {anim::ParticleSystem::Burst{0.0f, 36, 44, 1, 0.1f}};
    p->shape = anim::ParticleSystem::Shape::Circle;
    p->radius = 40.0f;
    p->startSpeed = {700.0f, 1500.0f};
    p->drag = 2.8f;
    p->gravityModifier = 0.35f;
    p->startLifetime = {0.6f, 1.1f};
    p->startSize = {60.0f, 120.0f};
    p->startRotation = {0.0f, 360.0f};
    p->angularVelocity = {-200.0f, 200.0f};
    // Each star grows from 0.6 to full size in the first 15% of its life and shrinks to nothing by
    // the end, while the colour curve fades it out over the last quarter.
    p->sizeOverLifetime = anim::Curve({{0.0f, 0.6f}, {0.15f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}});
    p->colorOverLifetime = anim::ColorCurve(
        {{0.0f, Color::White()}, {0.75f, Color::White()}, {1.0f, Color{1.0f, 1.0f, 1.0f, 0.0f}}});
    // Over the coin and the ribbon.
    p->sortingOrder = 2;
    return p;
}

}  // namespace

Object* BuildCoinBonusAnimation(engine::World& world, Object* parent, Vec2 flyTo) {
    // Nothing of it wakes before it is first shown.
    engine::World::ConstructionScope scope(world);
    ui::RectTransform* root = ui::CreateUiObject(world, "CoinBonusAnimation", parent);
    root->Stretch();
    Object* r = &root->object();
    // A light shade that also keeps touches off the window while the bonus plays.
    ui::Image* shade = ui::CreateImage(world, "Shade", r, {}, Color{0.0f, 0.0f, 0.0f, 0.0f});
    shade->rectTransform().Stretch();
    // The names given to the parts are also the paths used by the Move calls below, so renaming a
    // part means changing its moves too.
    kit::Picture(world, "Glow", r, {760, 760}, "UI.Glow");
    kit::Picture(world, "Coin", r, {320, 320}, "UI.Coin.Big");
    ui::Image* banner = kit::Panel(world, "Banner", r, {760, 190}, "UI.Ribbon");
    banner->rectTransform().SetAnchoredPosition({0, -320});
    ui::Label* bannerText =
        kit::Text(world, "Text", &banner->object(), {700, 170}, "", 110, kit::Look::Title, {0, 8});
    bannerText->object().AddComponent<CoinBonusBannerText>();
    ui::Label* rise = kit::Text(world, "Rise", r, {600, 150}, "", 96, kit::Look::Title, {0, 220});
    rise->object().AddComponent<CoinBonusText>();
    for (int i = 0; i < FLYING_COINS; ++i)
        kit::Picture(world, "Coin" + std::to_string(i), r, {100, 100}, "UI.Icon.Coin");
    ui::RectTransform* burst = ui::CreateUiObject(world, "Particles", r, {10, 10});
    // CoinBonusParticles looks up the particle system on its own object in Awake, so both
    // components must sit on the same object.
    Burst(burst->object());
    burst->object().AddComponent<CoinBonusParticles>();

    auto* animator = r->AddComponent<anim::Animator>();
    r->AddComponent<CoinBonusAnimation>();
    // The state lasts exactly D seconds, the same value Move divides by; a different duration
    // would stretch or squeeze every move.
    anim::AnimatorState& play = animator->AddState("Play").Duration(D);
    Move(play, "Shade", TweenProperty::Alpha, F(0), F(0.65f), 0.0f, 0.2f);
    // The shade clears last, ending at 2.4 s together with the state, when the other parts are
    // already gone.
    Move(play, "Shade", TweenProperty::Alpha, F(0.65f), F(0), 2.1f, 2.4f);
    // The glow swells behind the coin and turns slowly.
    Move(play, "Glow", TweenProperty::LocalScale, S(0), S(1.5f), 0.0f, 0.5f, Ease::OutBack);
    Move(play, "Glow", TweenProperty::LocalScale, S(1.5f), S(0), 2.0f, 2.35f, Ease::InBack);
    Move(play, "Glow", TweenProperty::Rotation, F(0), F(150), 0.0f, D);
    // The coin pops up with a turn, gathers itself and punches as the stars burst out.
    Move(play, "Coin", TweenProperty::LocalScale, S(0), S(1.15f), 0.0f, 0.45f, Ease::OutBack);
    Move(play, "Coin", TweenProperty::LocalScale, S(1.15f), S(1.0f), 0.45f, 0.72f, Ease::InOutSine);
    // The punch peaks at BURST_DELAY, the delay CoinBonusParticles counts from being shown, so
    // changing that constant shifts the peak and the burst together. It must stay between 0.72 and
    // 1.05, the outer ends of this move and the next.
    Move(play, "Coin", TweenProperty::LocalScale, S(1.0f), S(1.3f), 0.72f,
         CoinBonusParticles::BURST_DELAY, Ease::OutQuad);
    Move(play, "Coin", TweenProperty::LocalScale, S(1.3f), S(1.0f), CoinBonusParticles::BURST_DELAY,
         1.05f, Ease::OutBack);
    Move(play, "Coin", TweenProperty::LocalScale, S(1.0f), S(0), 1.95f, 2.3f, Ease::InBack);
    Move(play, "Coin", TweenProperty::Rotation, F(-30), F(0), 0.0f, 0.45f, Ease::OutBack);
    // The ribbon unrolls under it.
    Move(play, "Banner", TweenProperty::LocalScale, S(0, 1), S(0, 1), 0.0f, 0.3f);
    Move(play, "Banner", TweenProperty::LocalScale, S(0, 1), S(1), 0.3f, 0.65f, Ease::OutBack);
    // The ribbon opened along x but closes along y, folding flat instead of rolling back up.
    Move(play, "Banner", TweenProperty::LocalScale, S(1), S(1, 0), 2.0f, 2.3f, Ease::InCubic);
    // "+100" rises off the coin as the coins leave.
    Move(play, "Rise", TweenProperty::Alpha, F(0), F(0), 0.0f, 0.9f);
    Move(play, "Rise", TweenProperty::Alpha, F(0), F(1), 0.9f, 1.1f);
    Move(play, "Rise", TweenProperty::Alpha, F(1), F(0), 1.6f, 2.0f);
    Move(play, "Rise", TweenProperty::AnchoredPosition, P({0, 220}), P({0, 220}), 0.0f, 0.9f);
    // The climb ends at 2.0 s, the moment the fade-out ends, so the text is still rising as it
    // disappears.
    Move(play, "Rise", TweenProperty::AnchoredPosition, P({0, 220}), P({0, 480}), 0.9f, 2.0f,
         Ease::OutCubic);
    // The coins spring out of the big one in a fan, one after another, and fly to the counter.
    for (int i = 0; i < FLYING_COINS; ++i) {
        std::string path = "Coin" + std::to_string(i);
        // Coins leave 0.08 s apart. Coin 0 starts at 0.95 s and arrives at 1.70 s; coin 5 starts
        // at 1.35 s and arrives at 2.10 s, inside the 2.4 s state. More coins or a wider gap must
        // still fit, as each needs start + 0.75 s.
        float start = 0.95f + 0.08f * static_cast<float>(i);
        // Centres the fan on the big coin: six coins give -2.5 to 2.5, so x runs from -275 to 275.
        // Odd coins go to a height of 220 and even ones to 180, which staggers the row.
        float side = static_cast<float>(i) - static_cast<float>(FLYING_COINS - 1) * 0.5f;
        Vec2 fan{side * 110.0f, 180.0f + 40.0f * static_cast<float>(i % 2)};
        // Keeps the coin at zero size until its turn; the position is likewise held at the centre
        // below.
        Move(play, path, TweenProperty::LocalScale, S(0), S(0), 0.0f, start);
        Move(play, path, TweenProperty::LocalScale, S(0), S(1), start, start + 0.12f,
             Ease::OutBack);
        Move(play, path, TweenProperty::LocalScale, S(1), S(0.55f), start + 0.55f, start + 0.75f);
        Move(play, path, TweenProperty::AnchoredPosition, P({0, 0}), P({0, 0}), 0.0f, start);
        Move(play, path, TweenProperty::AnchoredPosition, P({0, 0}), P(fan), start, start + 0.25f,
             Ease::OutQuad);
        // The flight starts from the fan point where the previous move ended, so the path has no
        // jump. The shrink covers its last 0.2 s and the fade its last 0.1 s, so the coin vanishes
        // on reaching the counter.
        Move(play, path, TweenProperty::AnchoredPosition, P(fan), P(flyTo), start + 0.25f,
             start + 0.75f, Ease::InCubic);
        Move(play, path, TweenProperty::Alpha, F(1), F(1), 0.0f, start + 0.65f);
        Move(play, path, TweenProperty::Alpha, F(1), F(0), start + 0.65f, start + 0.75f);
    }
    anim::AnimatorState& end = animator->AddState("End");
    end.behaviours.push_back(std::make_unique<CoinBonusAnimationEndState>());
    // Exit time 1.0 is the end of "Play". Entering "End" is what triggers the reward callback, so
    // without this transition nothing would follow the animation.
    animator->AddTransition("Play", "End").AtExitTime(1.0f);
    // Has to happen before the construction scope closes on return; left active, the tree would
    // wake at once and play its sound.
    r->SetActive(false);
    return r;
}

}  // namespace level
