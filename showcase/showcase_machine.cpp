#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "showcase/showcase_controller.h"
#include "showcase/showcase_parts.h"

namespace showcase {

namespace {

using engine::Vec3;
using engine::anim::TweenValue;
using engine::render::Color;

// World units: the camera shows 5 units of height about the origin; the machine sits in the
// band between the header and the panel (world y 0.6 to 1.8).
constexpr float GEAR_TURN_SECONDS = 9.0f;

engine::render::SpriteRenderer* AddSprite(engine::World& world, ShowcaseController& c,
                                          const char* name, const char* sprite, Vec3 position,
                                          float scale, int order) {
    engine::Object* o = world.CreateObject(name);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<engine::render::SpriteRenderer>(c.Sprite(sprite));
    r->SetSortingOrder(order);
    return r;
}

// Turns for ever: one full turn (sign: direction) every `seconds`.
void Spin(engine::World& world, engine::Object& o, float turns, float seconds) {
    Vec3 e = o.transform().localEulerAngles();
    engine::anim::TweenSystem::Of(world.runtime())
        .Rotate(o, e.z + 360.0f * turns, seconds)
        .SetEase(engine::anim::Ease::Linear)
        .SetLoops(-1);
}

// A marble dropped on the shelf, bouncing to rest, lifted and dropped again (a looping play
// state; `offset` staggers the marbles).
void Bounce(engine::Object& marble, float dropHeight, float period, float offset) {
    auto* a = marble.AddComponent<engine::anim::Animator>();
    Vec3 rest = marble.transform().localPosition();
    Vec3 high{rest.x, rest.y + dropHeight, rest.z};
    engine::anim::PlayOptions play;
    play.duration = period;
    play.loop = true;
    play.cycleOffsetParameter = "offset";
    play.tracks.push_back({"", engine::anim::TweenProperty::LocalPosition, TweenValue::Of(high),
                           TweenValue::Of(rest), 0.0f, 0.55f, engine::anim::Ease::OutBounce});
    play.tracks.push_back({"", engine::anim::TweenProperty::LocalPosition, TweenValue::Of(rest),
                           TweenValue::Of(high), 0.75f, 1.0f, engine::anim::Ease::InOutSine});
    engine::anim::BuildPlay(*a, play);
    a->SetFloat("offset", offset);
}

void BuildMotes(engine::World& world, ShowcaseController& c) {
    engine::Object* o = world.CreateObject("Motes");
    o->transform().SetLocalPosition({0, -0.2f, 0});
    auto* p = o->AddComponent<engine::anim::ParticleSystem>();
    p->SetSprite(c.Sprite("spark"));
    p->shape = engine::anim::ParticleSystem::Shape::Box;
    p->boxSize = {3.0f, 5.0f};
    p->angle = 20.0f;
    p->rateOverTime = 9.0f;
    p->startLifetime = {4.0f, 7.0f};
    p->startSpeed = {0.05f, 0.18f};
    p->startSize = {0.04f, 0.11f};
    p->startColor = {Color(0.55f, 0.75f, 1.0f, 0.5f), Color(1.0f, 0.9f, 0.6f, 0.4f)};
    p->colorOverLifetime = engine::anim::ColorCurve({{0.0f, Color(1, 1, 1, 0)},
                                                     {0.3f, Color(1, 1, 1, 1)},
                                                     {0.7f, Color(1, 1, 1, 1)},
                                                     {1.0f, Color(1, 1, 1, 0)}});
    p->simulationSpace = engine::anim::ParticleSystem::SimulationSpace::World;
    p->blend = engine::render::BlendMode::Additive;
    p->sortingLayerName = "Default";
    p->sortingOrder = -50;
    p->duration = 7.0f;
    p->prewarm = true;  // already drifting when the scene opens
}

}  // namespace

void BuildMachine(engine::World& world, ShowcaseController& c) {
    BuildMotes(world, c);

    // Two gears in mesh: twelve teeth and eight, side by side at the sum of their pitch radii.
    // The small one turns the other way, 12 / 8 times as fast, and each starts turned so a
    // tooth of one meets a gap of the other.
    auto* big = AddSprite(world, c, "Gear", "gear", {-0.62f, 1.02f, 0}, 1.0f, 1);
    big->transform().SetLocalEulerAngles({0, 0, -4.5f});
    auto* small = AddSprite(world, c, "Small Gear", "gear_small", {0.005f, 1.02f, 0}, 0.62f, 2);
    small->transform().SetLocalEulerAngles({0, 0, 15.75f});
    Spin(world, big->object(), -1.0f, GEAR_TURN_SECONDS);
    Spin(world, small->object(), 1.0f, GEAR_TURN_SECONDS * 8.0f / 12.0f);

    // A shelf for the marbles.
    engine::Object* shelf = world.CreateObject("Shelf");
    shelf->transform().SetLocalPosition({0.71f, 0.72f, 0});
    auto* shelfSprite = shelf->AddComponent<engine::render::SpriteRenderer>(
        engine::render::Sprite::Solid({1.05f, 0.045f}));
    shelfSprite->SetColor(Color::FromBytes(120, 150, 200, 200));

    auto* red = AddSprite(world, c, "Red Marble", "marble_red", {0.4f, 0.845f, 0}, 1.0f, 3);
    auto* yellow =
        AddSprite(world, c, "Yellow Marble", "marble_yellow", {1.02f, 0.845f, 0}, 1.0f, 3);
    Bounce(red->object(), 0.7f, 1.8f, 0.0f);
    Bounce(yellow->object(), 0.5f, 1.8f, 0.35f);

    // The jewel pulses and rocks.
    auto* jewel = AddSprite(world, c, "Jewel", "jewel", {0.71f, 1.5f, 0}, 1.0f, 2);
    auto* pulse = jewel->object().AddComponent<engine::anim::Animator>();
    engine::anim::BuildBounce(*pulse, {"play", 1.12f, 0.9f});
    pulse->SetBool("play", true);
    jewel->transform().SetLocalEulerAngles({0, 0, -8.0f});
    engine::anim::TweenSystem::Of(world.runtime())
        .Rotate(jewel->object(), 8.0f, 1.1f)
        .SetEase(engine::anim::Ease::InOutSine)
        .SetLoops(-1, engine::anim::Tween::LoopType::PingPong);
}

}  // namespace showcase
