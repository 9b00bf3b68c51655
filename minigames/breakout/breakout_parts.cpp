/*
 * Assembles the breakout pieces: a builder creates an object, adds its components and fills their
 * fields from the shared tuning and from the pictures it has just made. The brick, marble, missile
 * and carrier builders hold a ConstructionScope until they return, so their components do not wake
 * half wired. Tags and layers set here must match what BreakoutBall looks for: its query asks for
 * LAYER_FIELD and sorts the hits by tag, so a piece with another layer or tag is ignored by the
 * marble.
 */
#include "minigames/breakout/breakout_parts.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/breakout/breakout_ball.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/breakout/brick.h"
#include "minigames/breakout/missile_carrier.h"
#include "minigames/breakout/paddle.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_parts.h"
#include "minigames/hub/missile.h"
#include "presentation/rotating_sprite.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames::breakout::parts {

using engine::Object;
using engine::Vec2;
using engine::render::Color;
using themes::Theme;
namespace physics = engine::physics;
namespace t = tuning;

namespace {

// The gaps leave room for layers around each piece: a missile uses 18 to 22, from its outer flame
// to its upper shade, and the marble has its glow at 29 with bursts at 31 to 33. Missiles thus
// draw over bricks and under the marble.
constexpr int ORDER_BRICK = 4;
constexpr int ORDER_MISSILE = 20;
constexpr int ORDER_BALL = 30;

Object* Picture(Object& o, int atlas, const char* sprite, int order, Vec2 scale = {1, 1}) {
    return themes::AddThemedPicture(o, atlas, sprite, scale, order);
}

}  // namespace

Object* BuildBrick(engine::World& world, Object* parent, Vec2 at) {
    engine::World::ConstructionScope scope(world);  // wakes once configured
    Object* o = CreatePart(world, "Brick", parent, at, Brick::TAG, t::LAYER_FIELD);
    auto* box = o->AddComponent<physics::BoxCollider>();
    // The box is solid, but the marble finds it by an overlap query, so the bounce comes from
    // BreakoutBall and not from the physics engine.
    box->SetSize(t::BRICK_SIZE);
    auto* brick = o->AddComponent<Brick>();
    brick->boxCollider = box;
    brick->sprite = Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Brick", ORDER_BRICK);
    brick->particles = AddBurst(*o, Color::White(), 18, 2.2f, 0.05f, 0.12f, 0.8f, ORDER_BALL + 2);
    o->AddComponent<PebbleMaterialFollower>()->particles = brick->particles;
    return o;
}

Object* BuildBreakoutBall(engine::World& world, Object* parent, Vec2 at) {
    engine::World::ConstructionScope scope(world);  // wakes once configured
    Object* o = CreatePart(world, "BreakoutBall", parent, at, "Ball", t::LAYER_MARBLE);
    auto* body = o->AddComponent<physics::Rigidbody>();
    // BreakoutBall writes the position itself, and gravity would pull the body away from it
    // between steps.
    body->SetGravityScale(0.0f);
    body->SetFixedRotation(true);
    // No force acts on this body, so it could be put to sleep, and its contacts with coins and
    // jewels might then be missed.
    body->SetAllowSleep(false);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize(t::BALL_BOX);
    // As a trigger the marble reports overlaps without being pushed out of them, which would
    // disturb its own movement.
    box->SetTrigger(true);
    auto* ball = o->AddComponent<BreakoutBall>();
    ball->body = body;
    ball->flames = Picture(*o, Theme::ATLAS_TRACK_OTHER, "Particle.Glow", ORDER_BALL - 1, {2.6f, 2.6f});
    ball->flameSprite = ball->flames->GetComponent<engine::render::SpriteRenderer>();
    ball->flameSprite->SetColor(Color::FromHex("#ff6a2a"));
    // Flames and red look start hidden and yellow shown, matching a marble that is not invincible;
    // SetInvincible and SetVulernable swap them.
    ball->flames->SetActive(false);
    ball->yellowBallSprite = Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Yellow", ORDER_BALL);
    ball->redBallSprite = Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Red", ORDER_BALL);
    ball->redBallSprite->SetActive(false);
    ball->invincibilityParticles =
        AddBurst(*o, Color::FromHex("#ffb347"), 24, 1.6f, 0.04f, 0.06f, 0.0f, ORDER_BALL + 1);
    return o;
}

Object* BuildMissile(engine::World& world, Object* parent, Vec2 at) {
    engine::World::ConstructionScope scope(world);  // wakes once configured
    Object* o = CreatePart(world, "Missile", parent, at, Missile::TAG, t::LAYER_FIELD);
    o->transform().SetLocalScale({1.15f, 1.15f, 1.15f});
    auto* body = o->AddComponent<physics::Rigidbody>();
    // Kinematic, so the missile is moved by code, and neither gravity nor collisions shift it.
    body->SetBodyType(physics::BodyType::Kinematic);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize({0.26f, 0.09f});
    box->SetTrigger(true);
    auto* missile = o->AddComponent<Missile>();
    missile->body = body;
    missile->missileCollider = box;
    Object* sprite = Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Missile", ORDER_MISSILE);
    missile->sprite = sprite->GetComponent<engine::render::SpriteRenderer>();
    // Four lightings of the body, one per quarter turn, over the body picture.
    auto* shade = o->AddComponent<presentation::RotatingSprite>();
    // The body picture is at 20, so both shade orders, 21 and 22, lie above it.
    shade->bottomSpriteOrder = ORDER_MISSILE + 1;
    shade->topSpriteOrder = ORDER_MISSILE + 2;
    // Pointers to the four fields let one loop fill them: q = 0 puts "Missile.Shade.1" into
    // sprite1, and q = 3 puts "Missile.Shade.4" into sprite4.
    engine::render::SpriteRenderer** quarters[] = {&shade->sprite1, &shade->sprite2, &shade->sprite3,
                                                   &shade->sprite4};
    for (int q = 0; q < 4; ++q) {
        const std::string name = "Missile.Shade." + std::to_string(q + 1);
        *quarters[q] = Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, name.c_str(), ORDER_MISSILE + 1)
                           ->GetComponent<engine::render::SpriteRenderer>();
    }
    missile->rotatingSprite = shade;
    // The flames are centred towards negative x, and the smaller, paler one draws over the larger.
    // The object's scale of 1.15 applies to them too, so -0.17 ends up about 0.2 from the
    // missile's centre.
    missile->outerFlame = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, "Particle.Glow", {1.2f, 0.8f},
                                                   ORDER_MISSILE - 2, {-0.17f, 0.0f});
    missile->outerFlame->GetComponent<engine::render::SpriteRenderer>()->SetColor(Color::FromHex("#ff7a1a"));
    missile->innerFlame = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, "Particle.Glow", {0.6f, 0.45f},
                                                   ORDER_MISSILE - 1, {-0.15f, 0.0f});
    missile->innerFlame->GetComponent<engine::render::SpriteRenderer>()->SetColor(Color::FromHex("#fff0a0"));
    missile->explosion = AddBurst(*o, Color::FromHex("#ffb02e"), 40, 2.5f, 0.08f, 0.08f, 0.3f, ORDER_BALL + 3);
    return o;
}

Object* BuildCarrier(engine::World& world, Object* parent, float offset) {
    engine::World::ConstructionScope scope(world);  // wakes once configured
    // The carrier gets no start position, picture or collider here, only the numbers of its path.
    // The offset is the one value the caller chooses, so it is what sets several carriers apart.
    Object* o = world.CreateObject("MissileCarrier", parent);
    auto* carrier = o->AddComponent<MissileCarrier>();
    carrier->halfWidth = t::CARRIER_HALF_WIDTH;
    carrier->y = t::CARRIER_Y;
    carrier->period = t::CARRIER_PERIOD;
    carrier->offset = offset;
    return o;
}

Paddle* BuildPaddle(engine::World& world, Object* parent) {
    Object* o = CreatePart(world, "Paddle", parent, {0.0f, t::PADDLE_Y}, Paddle::TAG, t::LAYER_FIELD);
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetBodyType(physics::BodyType::Kinematic);
    // BreakoutBall measures the hit offset against this collider's width, so changing the size
    // also changes the bounce angle at a given distance from the centre.
    o->AddComponent<physics::BoxCollider>()->SetSize(t::PADDLE_SIZE);
    auto* paddle = o->AddComponent<Paddle>();
    paddle->minX = t::PADDLE_MIN_X;
    paddle->maxX = t::PADDLE_MAX_X;
    paddle->keySpeed = t::PADDLE_KEY_SPEED;
    paddle->useStartXConstraints = true;
    // The start limits are the same two values as minX and maxX, so a change to the paddle's range
    // here reaches both.
    paddle->startXConstraints = {t::PADDLE_MIN_X, t::PADDLE_MAX_X};
    Picture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Paddle", ORDER_BRICK);
    return paddle;
}

void BuildWalls(engine::World& world, Object* parent) {
    const float half = t::WALL_THICKNESS * 0.5f;
    // The side walls hang from TOP_Y, so this height puts their lower end at y = -2.6 whatever
    // TOP_Y is. No wall closes the bottom, which leaves the marble a way out.
    const float height = t::TOP_Y + 2.6f;
    struct Wall {
        const char* tag;
        Vec2 centre, size;
        const char* sprite;
        Vec2 art;
    };
    // The boxes lie outside the field, with their inner faces at -WALL_X, WALL_X and TOP_Y; a
    // thicker wall grows outwards and leaves the playing area unchanged. The top wall is two
    // thicknesses wider than the field to close the corners.
    const Wall walls[3] = {
        {"Frame.Left", {-t::WALL_X - half, t::TOP_Y - height * 0.5f}, {t::WALL_THICKNESS, height}, "Frame.Side",
         {0.125f, height}},
        {"Frame.Right", {t::WALL_X + half, t::TOP_Y - height * 0.5f}, {t::WALL_THICKNESS, height}, "Frame.Side",
         {0.125f, height}},
        {"Frame.Top", {0.0f, t::TOP_Y + half}, {2.0f * t::WALL_X + 2.0f * t::WALL_THICKNESS, t::WALL_THICKNESS},
         "Frame.Top", {2.0f * t::WALL_X + 0.25f, 0.125f}},
    };
    for (const Wall& w : walls) {
        // The tag serves as the name too, and BreakoutBall compares it letter for letter. Its
        // character at index 6, the first after "Frame.", is L, R or T and picks the side to which
        // the picture is shifted below.
        Object* o = CreatePart(world, w.tag, parent, w.centre, w.tag, t::LAYER_FIELD);
        o->AddComponent<physics::BoxCollider>()->SetSize(w.size);
        // The frame's picture lines the inner face of the solid box.
        Vec2 inner = w.tag[6] == 'L' ? Vec2{half - 0.0625f, 0.0f}
                     : w.tag[6] == 'R' ? Vec2{-half + 0.0625f, 0.0f}
                                       : Vec2{0.0f, -half + 0.0625f};
        // The strip is 0.125 thick, so a shift of half the wall less 0.0625 makes it end flush
        // with the inner face: in a wall 1.0 thick it moves 0.4375 and covers 0.375 to 0.5 from
        // the centre.
        Object* art = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, w.sprite, {1, 1}, 2, inner);
        art->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(engine::Vec2{w.art});
    }
}

}  // namespace minigames::breakout::parts
