// Buttons, platforms, traps, steps, spinners, jewels and coins.
#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/button_trigger.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/part_factory.h"
#include "level/parts/part_factory_objects.h"
#include "level/parts/platform.h"
#include "level/parts/plus.h"
#include "level/parts/step.h"
#include "level/parts/trap.h"
#include "level/parts/tuning.h"
#include "themes/themed_picture.h"
#include "themes/theme.h"

namespace level::parts {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using themes::Theme;
namespace anim = engine::anim;
namespace physics = engine::physics;
namespace t = tuning;
using factory::CreateAt;

namespace {

physics::BoxCollider* SolidBox(Object& o, Vec2 size) {
    auto* box = o.AddComponent<physics::BoxCollider>();
    box->SetSize({size.x - 2.0f * t::SKIN, size.y - 2.0f * t::SKIN});
    box->SetFriction(t::FRAME_FRICTION);
    box->SetRestitution(t::FRAME_RESTITUTION);
    return box;
}

// A short burst of the theme's sparks where a pickup was taken.
anim::ParticleSystem* Sparkle(Object& o) {
    auto* p = o.AddComponent<anim::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.4f;
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {0.6f, 1.4f};
    p->startSize = {0.03f, 0.06f};
    p->rateOverTime = 0.0f;
    p->bursts = {anim::ParticleSystem::Burst{0.0f, 12, 18, 1, 0.1f}};
    p->shape = anim::ParticleSystem::Shape::Circle;
    p->radius = 0.05f;
    p->startColor = {engine::render::Color::FromHex("#fff2a8"),
                     engine::render::Color::FromHex("#ffd24a")};
    p->sortingOrder = ORDER_BALL + 2;
    return p;
}

// Hides (scales to nothing) while the bool "hide" is set, and shows again when it is cleared.
anim::Animator* HideAnimator(Object& look) {
    auto* a = look.AddComponent<anim::Animator>();
    a->AddBool("hide");
    const auto one = anim::TweenValue::Of(Vec3{1, 1, 1});
    const auto zero = anim::TweenValue::Of(Vec3{0, 0, 0});
    a->AddState("Shown").Animate(anim::TweenProperty::LocalScale, one, one);
    a->AddState("Hiding").Duration(0.25f).Animate(anim::TweenProperty::LocalScale, std::nullopt,
                                                  zero, anim::Ease::InBack);
    a->AddState("Hidden").Animate(anim::TweenProperty::LocalScale, zero, zero);
    a->AddTransition("Shown", "Hiding").When("hide");
    a->AddTransition("Hiding", "Hidden").AtExitTime();
    a->AddTransition("Hiding", "Shown").WhenNot("hide");
    a->AddTransition("Hidden", "Shown").WhenNot("hide");
    return a;
}

}  // namespace

ButtonTrigger* BuildButton(engine::World& world, Object* parent, Vec2 position, float rotation,
                           const std::string& color) {
    Object* o = CreateAt(world, "Button", parent, position, rotation);
    // Lies on a plank; a marble rolling over it passes through its trigger.
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize({t::BUTTON_WIDTH * 0.8f, t::BUTTON_HEIGHT});
    box->SetOffset({0.0f, t::BUTTON_HEIGHT * 0.5f});
    box->SetTrigger(true);
    auto* button = o->AddComponent<ButtonTrigger>();
    button->color = color;
    Vec2 art{0.0f, t::BUTTON_HEIGHT * 0.5f - 0.01f};
    button->unpressedSprite = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "MarbleButton." + color,
                                      {1, 1}, ORDER_MACHINE, art);
    button->pressedSprite =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "MarbleButton." + color + ".Pressed", {1, 1},
                ORDER_MACHINE, art);
    button->pressedSprite->SetActive(false);
    return button;
}

Platform* BuildPlatform(engine::World& world, Object* parent, Vec2 position,
                        const std::string& color) {
    Object* o = CreateAt(world, "Platform", parent, position);
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::PLATFORM_LENGTH, t::PLATFORM_THICKNESS});
    auto* platform = o->AddComponent<Platform>();
    platform->color = color;
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Platform." + color, {1, 1}, ORDER_MACHINE);
    return platform;
}

Trap* BuildTrap(engine::World& world, Object* parent, Vec2 position, float rotation,
                bool opensLeft) {
    Object* o = CreateAt(world, "Trap", parent, position, rotation);
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetAngularDamping(1.0f);
    auto* box = SolidBox(*o, {t::TRAP_LENGTH, t::TRAP_THICKNESS});
    box->SetDensity(t::TRAP_DENSITY);
    auto* hinge = o->AddComponent<physics::HingeJoint>();
    if (opensLeft) {
        hinge->SetLimits(rotation, rotation + t::TRAP_OPEN_DEGREES);
    } else {
        hinge->SetLimits(rotation - t::TRAP_OPEN_DEGREES, rotation);
    }
    auto* trap = o->AddComponent<Trap>();
    trap->opensLeft = opensLeft;
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Trap", {1, 1}, ORDER_MACHINE);
    Object* open =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Trap.Open", {1, 1}, ORDER_MACHINE + 1);
    trap->secondSprite = open->GetComponent<engine::render::SpriteRenderer>();
    return trap;
}

Step* BuildStep(engine::World& world, Object* parent, Vec2 position) {
    Object* o = CreateAt(world, "Step", parent, position);
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::STEP_WIDTH, t::STEP_HEIGHT});
    auto* step = o->AddComponent<Step>();
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Step", {1, 1}, ORDER_MACHINE);
    return step;
}

Plus* BuildPlus(engine::World& world, Object* parent, Vec2 position, bool spinClockwise,
                float secondsPerRotation) {
    Object* o = CreateAt(world, "Plus", parent, position);
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::PLUS_ARM_LENGTH, t::PLUS_ARM_WIDTH});
    Object* arm = world.CreateObject("PlusArm", o);
    arm->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SolidBox(*arm, {t::PLUS_ARM_LENGTH, t::PLUS_ARM_WIDTH});
    auto* plus = o->AddComponent<Plus>();
    plus->spinClockwise = spinClockwise;
    plus->secondsPerRotation = secondsPerRotation;
    Object* sprites[4];
    for (int i = 0; i < 4; ++i) {
        sprites[i] =
            themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Plus." + std::to_string(i + 1), {1, 1}, 1);
    }
    plus->plusSprite1 = sprites[0];
    plus->plusSprite2 = sprites[1];
    plus->plusSprite3 = sprites[2];
    plus->plusSprite4 = sprites[3];
    return plus;
}

Jewel* BuildJewel(engine::World& world, Object* parent, Vec2 position) {
    Object* o = CreateAt(world, "Jewel", parent, position);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(t::JEWEL_RADIUS);
    circle->SetTrigger(true);
    auto* jewel = o->AddComponent<Jewel>();
    Object* look = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Jewel.1", {1, 1}, ORDER_MACHINE);
    jewel->scaleAnimator = HideAnimator(*look);
    jewel->particles = Sparkle(*o);
    return jewel;
}

ExtraRun* BuildCoin(engine::World& world, Object* parent, Vec2 position) {
    Object* o = CreateAt(world, "Coin", parent, position);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(t::COIN_RADIUS);
    circle->SetTrigger(true);
    Sparkle(*o);
    auto* coin = o->AddComponent<ExtraRun>();
    Object* look = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "ExtraRun.1", {1, 1}, ORDER_MACHINE);
    auto* shrink = look->AddComponent<anim::Animator>();
    anim::BuildScaleToZero(*shrink);
    coin->scaleToZero = shrink;
    return coin;
}

}  // namespace level::parts
