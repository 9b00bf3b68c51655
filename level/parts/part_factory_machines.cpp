// Buttons, platforms, traps, steps, spinners, jewels and coins.
#include <cmath>
#include <string>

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
#include "presentation/flip_book_clock.h"
#include "themes/load_animated_sprite_from_current_theme.h"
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

// How the pickups move: a jewel's glint (frames per second, then seconds of rest) and a
// coin's spin, at the pace the minigames' coins spin.
constexpr float JEWEL_GLINT_FPS = 12.0f;
// Four frames at 12 per second plus this rest make a round of about 1.73 seconds.
constexpr float JEWEL_GLINT_REST = 1.4f;
// Six frames at this pace make one turn in 0.6 seconds.
constexpr float COIN_SPIN_FPS = 10.0f;

// Takes the drawn size and shrinks the collider by SKIN on each side, so that marbles touch the
// drawn edge; both sides must be larger than 2 * SKIN. The box is returned for callers that set
// more on it, as the trap does with its density.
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
    // Silent until Play is called, and with looping off each Play gives a single burst.
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.4f;
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {0.6f, 1.4f};
    p->startSize = {0.03f, 0.06f};
    // No steady stream, so the sparks come from the burst alone.
    p->rateOverTime = 0.0f;
    p->bursts = {anim::ParticleSystem::Burst{0.0f, 12, 18, 1, 0.1f}};
    p->shape = anim::ParticleSystem::Shape::Circle;
    p->radius = 0.05f;
    p->startColor = {engine::render::Color::FromHex("#fff2a8"),
                     engine::render::Color::FromHex("#ffd24a")};
    // Above the marble at ORDER_BALL and its highlight at ORDER_BALL + 1, since the marble covers
    // the pickup at the moment it is taken.
    p->sortingOrder = ORDER_BALL + 2;
    return p;
}

// Hides (scales to nothing) while the bool "hide" is set, and shows again when it is cleared.
anim::Animator* HideAnimator(Object& look) {
    // The animator goes on the picture and not on the pickup's root, so the collider and the
    // sparks there keep their size while the picture shrinks.
    auto* a = look.AddComponent<anim::Animator>();
    a->AddBool("hide");
    const auto one = anim::TweenValue::Of(Vec3{1, 1, 1});
    const auto zero = anim::TweenValue::Of(Vec3{0, 0, 0});
    // One to one holds the scale, so entering this state puts a hidden picture back to full size.
    a->AddState("Shown").Animate(anim::TweenProperty::LocalScale, one, one);
    // The start value is left open and just the end is fixed at zero.
    a->AddState("Hiding").Duration(0.25f).Animate(anim::TweenProperty::LocalScale, std::nullopt,
                                                  zero, anim::Ease::InBack);
    a->AddState("Hidden").Animate(anim::TweenProperty::LocalScale, zero, zero);
    a->AddTransition("Shown", "Hiding").When("hide");
    a->AddTransition("Hiding", "Hidden").AtExitTime();
    // Clearing "hide" within the quarter second of shrinking leads straight back to Shown, so a
    // quick reset need not wait for Hidden.
    a->AddTransition("Hiding", "Shown").WhenNot("hide");
    a->AddTransition("Hidden", "Shown").WhenNot("hide");
    return a;
}

// The theme's frames `prefix`.1 .. `prefix`.`frames` shown in turn on `look` by a clock of its own
// (where pictures are drawn: elsewhere the book keeps its first frame).
themes::LoadAnimatedSpriteFromCurrentTheme* FlipBook(Object& look, const std::string& prefix,
                                                     int frames, float framesPerSecond,
                                                     float restSeconds, float phaseSeconds) {
    auto* book = look.AddComponent<themes::LoadAnimatedSpriteFromCurrentTheme>();
    book->spriteAtlasIndex = Theme::ATLAS_TRACK_COMPONENTS;
    for (int i = 1; i <= frames; ++i) book->sprites.push_back(prefix + "." + std::to_string(i));
    auto* clock = presentation::AddFlipBookClock(look, book);
    // Without a clock the book is still returned with its full list of frames; the timing
    // arguments then have no effect.
    if (!clock) return book;
    clock->frameCount = frames;
    clock->framesPerSecond = framesPerSecond;
    clock->restSeconds = restSeconds;
    clock->phaseSeconds = phaseSeconds;
    return book;
}

// Where in its round a pickup at `position` starts: spread by place, the same on every run.
float PhaseOf(Vec2 position, float round) {
    // Unequal weights for x and y give neighbours in a row or a column different phases. For (1,
    // 2) the sum is 3.7 + 4.6 = 8.3, and a round of 0.6 leaves 0.5 seconds. The absolute value
    // keeps the phase from going negative.
    float p = std::fmod(std::fabs(position.x * 3.7f + position.y * 2.3f), round);
    // fmod gives NaN for a round of zero or an infinite position; the pickup then starts at the
    // beginning of its round.
    return std::isfinite(p) ? p : 0.0f;
}

}  // namespace

ButtonTrigger* BuildButton(engine::World& world, Object* parent, Vec2 position, float rotation,
                           const std::string& color) {
    Object* o = CreateAt(world, "Button", parent, position, rotation);
    // Lies on a plank; a marble rolling over it passes through its trigger.
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize({t::BUTTON_WIDTH * 0.8f, t::BUTTON_HEIGHT});
    // Raised by half its height, the box has its lower edge on the object's origin, so `position`
    // is the point on the plank's surface and not the button's middle.
    box->SetOffset({0.0f, t::BUTTON_HEIGHT * 0.5f});
    box->SetTrigger(true);
    auto* button = o->AddComponent<ButtonTrigger>();
    button->color = color;
    Vec2 art{0.0f, t::BUTTON_HEIGHT * 0.5f - 0.01f};
    button->unpressedSprite = factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS,
                                                     "MarbleButton." + color, ORDER_MACHINE, art);
    button->pressedSprite =
        factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "MarbleButton." + color + ".Pressed",
                               ORDER_MACHINE, art);
    // Both pictures share one place and one sorting order, so only the unpressed one is active at
    // the start.
    button->pressedSprite->SetActive(false);
    return button;
}

Platform* BuildPlatform(engine::World& world, Object* parent, Vec2 position,
                        const std::string& color) {
    Object* o = CreateAt(world, "Platform", parent, position);
    // Kinematic: neither gravity nor a marble's weight moves it, yet its own motion still pushes
    // marbles.
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::PLATFORM_LENGTH, t::PLATFORM_THICKNESS});
    auto* platform = o->AddComponent<Platform>();
    platform->color = color;
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Platform." + color, ORDER_MACHINE);
    return platform;
}

Trap* BuildTrap(engine::World& world, Object* parent, Vec2 position, float rotation,
                bool opensLeft) {
    Object* o = CreateAt(world, "Trap", parent, position, rotation);
    auto* body = o->AddComponent<physics::Rigidbody>();
    // Slows the swing, so the flap comes to rest sooner.
    body->SetAngularDamping(1.0f);
    auto* box = SolidBox(*o, {t::TRAP_LENGTH, t::TRAP_THICKNESS});
    box->SetDensity(t::TRAP_DENSITY);
    auto* hinge = o->AddComponent<physics::HingeJoint>();
    // The start angle is one end of the range, so the flap can swing to one side only. With an
    // opening of 90 degrees and a rotation of 10, opening left allows 10 to 100 and opening right
    // -80 to 10; the lower limit comes first in both cases.
    if (opensLeft) {
        hinge->SetLimits(rotation, rotation + t::TRAP_OPEN_DEGREES);
    } else {
        hinge->SetLimits(rotation - t::TRAP_OPEN_DEGREES, rotation);
    }
    auto* trap = o->AddComponent<Trap>();
    trap->opensLeft = opensLeft;
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Trap", ORDER_MACHINE);
    Object* open =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Trap.Open", {1, 1}, ORDER_MACHINE + 1);
    // The trap is handed the renderer and not the object. This picture is sorted one above the
    // closed one and covers it where both are drawn.
    trap->secondSprite = open->GetComponent<engine::render::SpriteRenderer>();
    return trap;
}

Step* BuildStep(engine::World& world, Object* parent, Vec2 position) {
    Object* o = CreateAt(world, "Step", parent, position);
    // Kinematic like the platform, so a marble lying on it cannot press it down.
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::STEP_WIDTH, t::STEP_HEIGHT});
    auto* step = o->AddComponent<Step>();
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Step", ORDER_MACHINE);
    return step;
}

Plus* BuildPlus(engine::World& world, Object* parent, Vec2 position, bool spinClockwise,
                float secondsPerRotation) {
    Object* o = CreateAt(world, "Plus", parent, position);
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    SolidBox(*o, {t::PLUS_ARM_LENGTH, t::PLUS_ARM_WIDTH});
    // The second bar is the same box turned by 90 degrees, which completes the cross. It has no
    // body of its own and belongs to the one on the root, so both bars turn as one.
    Object* arm = world.CreateObject("PlusArm", o);
    arm->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SolidBox(*arm, {t::PLUS_ARM_LENGTH, t::PLUS_ARM_WIDTH});
    auto* plus = o->AddComponent<Plus>();
    plus->spinClockwise = spinClockwise;
    plus->secondsPerRotation = secondsPerRotation;
    Object* sprites[4];
    for (int i = 0; i < 4; ++i) {
        // The theme counts these pictures from 1, so sprites[0] holds "Plus.1". They lie on the
        // same spot at order 1, over the planks and behind the pegs.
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
    // A trigger reports the touch without deflecting the marble, so taking a jewel does not change
    // its path.
    circle->SetTrigger(true);
    auto* jewel = o->AddComponent<Jewel>();
    Object* look = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Jewel.1", {1, 1}, ORDER_MACHINE);
    // Jewel::SetHidden drives this animator through the bool "hide", so the name must stay the
    // same in both places.
    jewel->scaleAnimator = HideAnimator(*look);
    // A glint runs over the stone now and then: four frames, then a rest.
    jewel->spriteAnimation = FlipBook(*look, "Jewel", 4, JEWEL_GLINT_FPS, JEWEL_GLINT_REST,
                                      PhaseOf(position, 4.0f / JEWEL_GLINT_FPS + JEWEL_GLINT_REST));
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
    // The coin uses the shared shrink instead of HideAnimator. It too acts on the picture alone
    // and leaves the trigger on the root at full size.
    anim::BuildScaleToZero(*shrink);
    coin->scaleToZero = shrink;
    // The coin spins on the spot without a pause.
    coin->spriteAnimation = FlipBook(*look, "ExtraRun", 6, COIN_SPIN_FPS, 0.0f,
                                     PhaseOf(position, 6.0f / COIN_SPIN_FPS));
    return coin;
}

}  // namespace level::parts
