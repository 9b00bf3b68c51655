// The fixed frame (planks, walls, pegs, cups), marbles and the off-screen region.
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/ball.h"
#include "level/parts/fixed_peg.h"
#include "level/parts/goal.h"
#include "level/parts/off_screen.h"
#include "level/parts/part_factory.h"
#include "level/parts/part_factory_objects.h"
#include "level/parts/tuning.h"
#include "themes/themed_picture.h"
#include "themes/load_sprite_from_current_theme.h"

namespace level::parts {

using engine::Object;
using engine::Vec2;
using themes::Theme;
namespace physics = engine::physics;
namespace t = tuning;
using factory::CreateAt;
constexpr float PX = factory::ART_PX;

namespace {

// A point of a 208 x 176 px cup drawing (y down from its top-left) in the cup's local units.
Vec2 CupPoint(float x, float y) {
    // The drawing's middle (104, 88) becomes the cup's origin and y is flipped: (104, 8) maps to
    // (0, 80 * PX), above the centre.
    return {(x - 104.0f) * PX, (88.0f - y) * PX};
}

}  // namespace

Object* BuildPlank(engine::World& world, Object* parent, Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float length = d.Length();
    float angle = std::atan2(d.y, d.x) * engine::RAD_TO_DEG;
    // Mostly upright planks are walls: drawn with the wall art, turned from upright.
    bool wall = std::fabs(d.y) > std::fabs(d.x);
    // A wall's length runs along local y, so 90 degrees is taken off: a segment from (0, 0) to (0,
    // 3) has angle 90 and gives an unturned wall. At exactly 45 degrees the two sides are equal
    // and the piece counts as a plank.
    Object* o = CreateAt(world, wall ? "Wall" : "Plank", parent, (from + to) * 0.5f,
                       wall ? angle - 90.0f : angle);
    auto* box = o->AddComponent<physics::BoxCollider>();
    Vec2 size = wall ? Vec2{t::PLANK_THICKNESS, length} : Vec2{length, t::PLANK_THICKNESS};
    // Box2D keeps a thin skin around solid polygons. Taking SKIN off each side puts the contact on
    // the drawn edge; the segment must be longer than 2 * SKIN for the size to stay positive.
    box->SetSize({size.x - 2.0f * t::SKIN, size.y - 2.0f * t::SKIN});
    box->SetFriction(t::FRAME_FRICTION);
    box->SetRestitution(t::FRAME_RESTITUTION);
    // The repeating middle, and a round cap on each end.
    float inner = std::max(length - t::PLANK_THICKNESS, 0.0f);
    Object* tile = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_PLANKS, wall ? "Wall.Tile" : "Plank.Tile", {1, 1},
                           ORDER_PLANK);
    tile->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(
        wall ? Vec2{t::PLANK_THICKNESS, inner} : Vec2{inner, t::PLANK_THICKNESS});
    for (float side : {-1.0f, 1.0f}) {
        // Each cap is centred half a thickness in from the end. With a thickness of 0.2, a length
        // of 3 gives an inner part of 2.8 and caps at -1.4 and 1.4, leaving 0.1 for the round end.
        // A piece shorter than its thickness has both caps at its centre.
        Vec2 end = wall ? Vec2{0.0f, side * inner * 0.5f} : Vec2{side * inner * 0.5f, 0.0f};
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_PLANKS, "Plank.EndCap", {1, 1}, ORDER_PLANK + 1, end);
    }
    return o;
}

Object* BuildPeg(engine::World& world, Object* parent, Vec2 position) {
    Object* o = CreateAt(world, "Peg", parent, position);
    o->SetTag(FixedPeg::TAG);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    // Box2D adds its skin to polygons but not to circles, so the radius goes in whole.
    circle->SetRadius(t::PEG_RADIUS);
    circle->SetFriction(t::FRAME_FRICTION);
    circle->SetRestitution(t::PEG_RESTITUTION);
    o->AddComponent<FixedPeg>();
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Peg", ORDER_PEG);
    return o;
}

// The returned Goal sits on the sensor child, so the cup's root is its parent object and not its
// own.
Goal* BuildCup(engine::World& world, Object* parent, Vec2 position, const std::string& color) {
    Object* o = CreateAt(world, "Cup", parent, position);
    // The walls follow the drawing (slanting in towards the foot), shrunk by Box2D's skin.
    const float s = t::SKIN / PX;
    struct Wall {
        Vec2 a, b, c, d;
    };
    // Left wall, right wall and foot, in drawing pixels, which is why the skin was divided by PX.
    // Each corner moves inwards by s, so the left wall's top runs from 6 + s to 24 - s. The walls
    // reach down to row 150 and the foot begins at row 140; this overlap keeps the lower corners
    // closed.
    const Wall walls[] = {
        {CupPoint(6 + s, 12 + s), CupPoint(24 - s, 12 + s), CupPoint(36 - s, 150 - s),
         CupPoint(20 + s, 150 - s)},
        {CupPoint(184 + s, 12 + s), CupPoint(202 - s, 12 + s), CupPoint(188 - s, 150 - s),
         CupPoint(172 + s, 150 - s)},
        {CupPoint(20 + s, 140 + s), CupPoint(188 - s, 140 + s), CupPoint(180 - s, 168 - s),
         CupPoint(28 + s, 168 - s)},
    };
    for (const Wall& w : walls) {
        Object* wall = world.CreateObject("CupWall", o);
        wall->SetTag("Cup");
        auto* poly = wall->AddComponent<physics::PolygonCollider>();
        poly->SetPoints({w.a, w.b, w.c, w.d});
        poly->SetFriction(t::CUP_FRICTION);
        poly->SetRestitution(t::CUP_RESTITUTION);
    }
    Object* sensor = world.CreateObject("CupSensor", o);
    // Row 100 is 12 px below the drawing's middle. The sensor is 80 px high and so covers rows 60
    // to 140, from 48 px below the walls' top down to the foot; its 128 px width, columns 40 to
    // 168, stays clear of both slanting walls.
    sensor->transform().SetLocalPosition({0.0f, CupPoint(0, 100).y, 0.0f});
    auto* box = sensor->AddComponent<physics::BoxCollider>();
    box->SetSize({128.0f * PX, 80.0f * PX});
    box->SetTrigger(true);
    auto* goal = sensor->AddComponent<Goal>();
    goal->expectedColor = color;
    // The colour is also part of the picture's name, so it must be one the theme has a cup for.
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Cup." + color, ORDER_CUP);
    return goal;
}

Ball* BuildBall(engine::World& world, Object* parent, Vec2 position, const std::string& color) {
    Object* o = CreateAt(world, "Ball", parent, position);
    o->SetTag(Ball::TAG);
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetAngularDamping(t::BALL_ANGULAR_DAMPING);
    body->SetLinearDamping(t::BALL_LINEAR_DAMPING);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(t::BALL_RADIUS);
    circle->SetDensity(t::BALL_DENSITY);
    circle->SetFriction(t::BALL_FRICTION);
    circle->SetRestitution(t::BALL_RESTITUTION);
    auto* ball = o->AddComponent<Ball>();
    ball->color = color;
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball." + color, ORDER_BALL);
    // The highlight keeps upright while the marble turns beneath it.
    Object* reflection =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Reflection", {1, 1}, ORDER_BALL + 1);
    // The follower is given the marble's root, the object that carries the body and therefore
    // turns.
    reflection->AddComponent<TwoSidedSwitchPeg>()->parent = o;
    ball->reflection = reflection;
    return ball;
}

OffScreen* BuildOffScreen(engine::World& world, Object* parent, Vec2 center, Vec2 size) {
    Object* o = CreateAt(world, "OffScreen", parent, center);
    auto* box = o->AddComponent<physics::BoxCollider>();
    // The size is passed whole: marbles fall through a trigger and never rest against it, so the
    // skin needs no allowance.
    box->SetSize(size);
    box->SetTrigger(true);
    return o->AddComponent<OffScreen>();
}

}  // namespace level::parts
