/*
 * Assembles the table: each builder creates a part, adds its colliders and, where needed, a body,
 * attaches its behaviour and fills in the pointers that behaviour uses later. Tags are the
 * contract between parts: marbles are tagged Ball, which cards, bricks and drum halves test for,
 * and the marble in turn tests for the Pinball tags of frame, paddle, bumper and start area. A
 * part with the wrong tag still collides but gets no such reaction.
 */
#include "minigames/pinball/pinball_parts.h"

#include <cmath>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_parts.h"
#include "minigames/hub/rolling_sound.h"
#include "minigames/pinball/pinball.h"
#include "minigames/pinball/pinball_brick.h"
#include "minigames/pinball/pinball_card.h"
#include "minigames/pinball/pinball_drum.h"
#include "minigames/pinball/pinball_grabber.h"
#include "minigames/pinball/pinball_paddle.h"
#include "minigames/pinball/pinball_tuning.h"
#include "minigames/pinball/pinball_unsleepable_area.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames::pinball::parts {

using engine::Object;
using engine::Vec2;
using engine::render::Color;
using themes::Theme;
namespace physics = engine::physics;
namespace t = tuning;

namespace {

// Cards lie below the table parts, and marbles above both; the bursts use ORDER_BALL + 2 to show
// over the marbles.
constexpr int ORDER_TABLE = 4;
constexpr int ORDER_CARD = 3;
constexpr int ORDER_BALL = 30;
constexpr float PI = 3.14159265f;

Object* Picture(Object& o, const char* sprite, int order, Vec2 scale = {1, 1}, Vec2 offset = {},
                int atlas = Theme::ATLAS_TRACK_COMPONENTS) {
    return themes::AddThemedPicture(o, atlas, sprite, scale, order, offset);
}

// A wall along the points: a solid edge and the frame's plank drawn along each segment.
void Wall(engine::World& world, Object* parent, const char* name, const std::vector<Vec2>& points) {
    Object* o = CreatePart(world, name, parent, {}, "Pinball.Frame");
    o->SetLayer(t::LAYER_TABLE);
    auto* edge = o->AddComponent<physics::EdgeCollider>();
    edge->SetPoints(points);
    edge->SetRestitution(t::FRAME_RESTITUTION);
    edge->SetFriction(t::FRAME_FRICTION);
    // Written as i + 1 < size so that an empty list draws nothing; size() - 1 would wrap round to
    // a huge unsigned number.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        float length = std::hypot(b.x - a.x, b.y - a.y);
        Object* art = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_PLANKS, "Plank.Tile", {1, 1}, 1, mid);
        // The plank is turned along its segment: from (0, 0) to (0, 1) atan2 gives 90 degrees.
        art->transform().SetRotation(std::atan2(b.y - a.y, b.x - a.x) * 180.0f / PI);
        // The extra 0.04 makes neighbouring planks overlap, which covers the gaps where segments
        // meet at an angle.
        art->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(engine::Vec2{length + 0.04f, 0.0625f});
    }
}

}  // namespace

Object* BuildPinball(engine::World& world, Object* parent, Vec2 at, const std::string& sprite,
                     MiniGame008Controller* controller) {
    engine::World::ConstructionScope scope(world);
    // The Ball tag makes cards, bricks and drum halves react to this object, and other marbles
    // play the marble-on-marble sound.
    Object* o = CreatePart(world, "Pinball", parent, at, "Ball");
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetBullet(true);
    body->SetGravityScale(t::BALL_GRAVITY_SCALE);
    body->SetLinearDamping(t::BALL_LINEAR_DAMPING);
    body->SetAngularDamping(0.3f);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(t::BALL_RADIUS);
    circle->SetDensity(t::BALL_DENSITY);
    circle->SetFriction(t::BALL_FRICTION);
    circle->SetRestitution(t::BALL_RESTITUTION);
    auto* ball = o->AddComponent<Pinball>();
    ball->body = body;
    // The sprite's name doubles as the marble's colour.
    ball->color = sprite;
    ball->levelController = controller;
    ball->rollingSoundEffect = o->AddComponent<RollingSound>();
    Picture(*o, sprite.c_str(), ORDER_BALL);
    return o;
}

void BuildFrame(engine::World& world, Object* parent) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 24; ++i) {
        // Runs from PI down to 0, so the arc goes from its left end (i = 0) over the top (i = 12)
        // to its right end (i = 24) in steps of 7.5 degrees.
        float a = PI * (1.0f - static_cast<float>(i) / 24.0f);
        arc.push_back({t::ARC_CENTRE.x + t::ARC_RADII.x * std::cos(a), t::ARC_CENTRE.y + t::ARC_RADII.y * std::sin(a)});
    }
    // The left wall, the arc and the right wall form one line, so the arc's points must keep their
    // left-to-right order or the wall would cross the table.
    std::vector<Vec2> outer = {{t::LEFT_X, t::WALL_BOTTOM_LEFT}};
    outer.insert(outer.end(), arc.begin(), arc.end());
    outer.push_back({t::RIGHT_X, -1.6f});
    Wall(world, parent, "OuterWall", outer);
    Wall(world, parent, "LaneWall", {{t::LANE_X, -1.6f}, {t::LANE_X, t::LANE_WALL_TOP}});
    // Starts at the outer wall's first point, so no gap is left between the wall and the guide for
    // a marble to slip through.
    Wall(world, parent, "LeftGuide", {{t::LEFT_X, t::WALL_BOTTOM_LEFT}, {-0.76f, -1.80f}});
    Wall(world, parent, "RightGuide", {{t::LANE_X, -0.95f}, {0.53f, -1.80f}});

    // The box fills the lane's width from y = -0.9 to 2.1. It has to be a trigger: marbles pass
    // through it, and their leaving is what Pinball::OnTriggerExit reports to the controller.
    Object* start = CreatePart(world, "StartArea", parent, {(t::LANE_X + t::RIGHT_X) * 0.5f, 0.6f}, "Pinball.StartArea");
    auto* box = start->AddComponent<physics::BoxCollider>();
    box->SetSize({t::RIGHT_X - t::LANE_X, 3.0f});
    box->SetTrigger(true);
}

void BuildFlipper(engine::World& world, Object* parent, bool left, MiniGame008Controller* controller) {
    Vec2 pivot = left ? t::LEFT_FLIPPER_PIVOT : t::RIGHT_FLIPPER_PIVOT;
    Object* o = CreatePart(world, left ? "LeftFlipper" : "RightFlipper", parent, pivot, "Pinball.Paddle");
    o->SetLayer(t::LAYER_TABLE);
    // Mirrors the angle about the vertical: a rest of -30, for instance, would become 210. The
    // shape points along +x from the pivot, so the right flipper reaches to the left.
    float rest = left ? t::FLIPPER_REST_DEGREES : 180.0f - t::FLIPPER_REST_DEGREES;
    o->transform().SetRotation(rest);
    auto* body = o->AddComponent<physics::Rigidbody>();
    // Kinematic, so marbles can't push the flipper; it goes only where PinballPaddle moves it.
    body->SetBodyType(physics::BodyType::Kinematic);
    const float r0 = t::FLIPPER_PIVOT_RADIUS, r1 = t::FLIPPER_TIP_RADIUS, l = t::FLIPPER_LENGTH;
    auto* shape = o->AddComponent<physics::PolygonCollider>();
    // Counter-clockwise from the far side of the pivot, with radius r0 around the pivot and r1 at
    // the tip. The outline is symmetric about its long axis, so the same points serve both
    // flippers.
    shape->SetPoints({{-r0, 0.0f}, {-r0 * 0.7f, -r0 * 0.7f}, {0.0f, -r0}, {l, -r1}, {l + r1, 0.0f}, {l, r1},
                      {0.0f, r0}, {-r0 * 0.7f, r0 * 0.7f}});
    shape->SetRestitution(t::FLIPPER_RESTITUTION);
    shape->SetFriction(0.3f);
    auto* paddle = o->AddComponent<PinballPaddle>();
    paddle->isLeftPaddle = left;
    paddle->body = body;
    paddle->levelController = controller;
    paddle->restRotation = rest;
    // The right flipper is the left one turned half round: its picture is mirrored back so the
    // light still falls from the top.
    Object* art = Picture(*o, "Flipper", ORDER_TABLE + 1, {1.0f, left ? 1.0f : -1.0f});
    // The same picture one order higher; it starts with alpha 0, and PinballPaddle raises that
    // with the swing.
    Object* lit = Picture(*o, "Flipper", ORDER_TABLE + 2, {1.0f, left ? 1.0f : -1.0f});
    (void)art;
    paddle->secondSprite = lit->GetComponent<engine::render::SpriteRenderer>();
    paddle->secondSprite->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
}

void BuildPlunger(engine::World& world, Object* parent, MiniGame008Controller* controller) {
    // PLUNGER_REST is the middle of the top edge, where a marble rests, so the box's centre lies
    // half its height lower. The picture below is shifted up by the same half and so sits at the
    // rest point.
    Vec2 centre{t::PLUNGER_REST.x, t::PLUNGER_REST.y - t::PLUNGER_SIZE.y * 0.5f};
    // Tagged as frame, so a marble resting on the plunger counts it as a surface for the rolling
    // noise.
    Object* o = CreatePart(world, "Plunger", parent, centre, "Pinball.Frame");
    o->SetLayer(t::LAYER_TABLE);
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetBodyType(physics::BodyType::Kinematic);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize(t::PLUNGER_SIZE);
    box->SetRestitution(0.0f);
    auto* grabber = o->AddComponent<PinballGrabber>();
    grabber->body = body;
    grabber->maxMovementInY = t::PLUNGER_PULL;
    grabber->keyPullSeconds = t::PLUNGER_KEY_PULL_SECONDS;
    // A pull may start from y = -1.8 to -0.6, in a box centred 0.05 to the right of the lane's
    // middle.
    grabber->touchStartAreaCentre = {(t::LANE_X + t::RIGHT_X) * 0.5f + 0.05f, -1.2f};
    grabber->touchStartAreaSize = {0.55f, 1.2f};
    grabber->levelController = controller;
    Picture(*o, "Plunger", ORDER_TABLE, {1, 1}, {0.0f, t::PLUNGER_SIZE.y * 0.5f});
}

void BuildDrum(engine::World& world, Object* parent, Vec2 at) {
    Object* o = CreatePart(world, "Drum", parent, at);
    auto* drum = o->AddComponent<PinballDrum>();
    drum->strength = t::DRUM_STRENGTH;
    drum->maxDownwardForce = t::DRUM_MAX_DOWNWARD;
    for (int half = 0; half < 2; ++half) {
        Object* h = CreatePart(world, "DrumHalf", o, at);
        h->SetLayer(t::LAYER_TABLE);
        std::vector<Vec2> points;
        for (int i = 0; i <= 8; ++i) {
            // Half 0 covers 0 to 180 degrees and half 1 covers 180 to 360, with nine points each;
            // the straight side that closes each polygon lies along the shared diameter.
            float a = PI * (static_cast<float>(half) + static_cast<float>(i) / 8.0f);
            points.push_back({t::DRUM_RADIUS * std::cos(a), t::DRUM_RADIUS * std::sin(a)});
        }
        auto* shape = h->AddComponent<physics::PolygonCollider>();
        shape->SetPoints(points);
        shape->SetRestitution(0.4f);
        // Contacts arrive at the halves, so each needs the pointer to the drum that keeps the
        // count and the kick's strength.
        h->AddComponent<PinballDrumHalf>()->drum = drum;
    }
    Picture(*o, "Drum", ORDER_TABLE);
    drum->litSprite = Picture(*o, "Particle.Glow", ORDER_TABLE + 1, {2.4f, 2.4f}, {}, Theme::ATLAS_TRACK_OTHER);
    // Hidden until the first hit; BallHit shows it and the drum's Update hides it again.
    drum->litSprite->SetActive(false);
    drum->particles = AddBurst(*o, Color::FromHex("#ffe27a"), 14, 1.8f, 0.04f, t::DRUM_RADIUS, 0.0f, ORDER_BALL + 2);
}

void BuildBumper(engine::World& world, Object* parent, Vec2 at) {
    // No behaviour is attached: the bounce comes from the restitution, and the sound from the
    // marble, which looks for this tag.
    Object* o = CreatePart(world, "Bumper", parent, at, "Pinball.Bumper");
    o->SetLayer(t::LAYER_TABLE);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(0.075f);
    circle->SetRestitution(0.9f);
    Picture(*o, "Peg", ORDER_TABLE, {1.5f, 1.5f});
}

void BuildBrick(engine::World& world, Object* parent, Vec2 at, bool onLeftSide) {
    Object* o = CreatePart(world, "PinballBrick", parent, at);
    o->SetLayer(t::LAYER_TABLE);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize(t::BRICK_SIZE);
    auto* brick = o->AddComponent<PinballBrick>();
    brick->isOnLeftSide = onLeftSide;
    brick->forceStrength = t::BRICK_FORCE;
    // The brick destroys this collider when it breaks; without the pointer a broken brick would go
    // on blocking marbles.
    brick->collider2d = box;
    // The breakout brick stood on end and narrowed to the wall's brick.
    brick->sprite = Picture(*o, "Brick", ORDER_TABLE, {1.0f, 0.5f});
    // After the quarter turn the halved y scale narrows the picture across the table, not along
    // the wall.
    brick->sprite->transform().SetRotation(90.0f);
    brick->particles = AddBurst(*o, Color::White(), 14, 1.8f, 0.045f, 0.1f, 0.6f, ORDER_BALL + 2);
    o->AddComponent<PebbleMaterialFollower>()->particles = brick->particles;
}

void BuildCard(engine::World& world, Object* parent, Vec2 at, int number, MiniGame008Controller* controller) {
    Object* o = CreatePart(world, "PinballCard", parent, at);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize(t::CARD_SIZE);
    // A trigger, so marbles roll over the card and aren't deflected by it.
    box->SetTrigger(true);
    auto* card = o->AddComponent<PinballCard>();
    card->cardNumber = number;
    card->levelController = controller;
    // Fits the pictures to the card's size: a CARD_SIZE of 0.25 by 0.34375 gives a scale of 1, and
    // twice the width gives 2 in x.
    Vec2 scale{t::CARD_SIZE.x / 0.25f, t::CARD_SIZE.y / 0.34375f};
    card->backImage = Picture(*o, "Card.Back", ORDER_CARD, scale);
    card->cardImage = Picture(*o, "Card.Face", ORDER_CARD, scale);
    // The coloured balls lie one order above the face, which is shown together with either of
    // them. All four pictures are created here, and PinballCard::Start leaves only the back
    // visible.
    card->yellowImage = Picture(*o, "Ball.Yellow", ORDER_CARD + 1, {0.8f, 0.8f});
    card->redImage = Picture(*o, "Ball.Red", ORDER_CARD + 1, {0.8f, 0.8f});
    card->yellowParticles = AddBurst(*o, Color::FromHex("#ffd84a"), 16, 1.4f, 0.04f, 0.1f, 0.0f, ORDER_BALL + 2);
    card->redParticles = AddBurst(*o, Color::FromHex("#ff4a5a"), 16, 1.4f, 0.04f, 0.1f, 0.0f, ORDER_BALL + 2);
}

void BuildUnsleepableArea(engine::World& world, Object* parent, Vec2 centre, Vec2 size) {
    Object* o = CreatePart(world, "UnsleepableArea", parent, centre);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetSize(size);
    // A trigger, so the area marks a region without blocking the marbles in it.
    box->SetTrigger(true);
    o->AddComponent<PinballUnsleepableArea>();
}

}  // namespace minigames::pinball::parts
