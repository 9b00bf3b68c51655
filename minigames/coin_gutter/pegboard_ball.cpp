/*
 * Puts together the coin gutter's marble as one tagged object with a body, a round collider, the
 * ball component and a picture, and hands back the component; the object belongs to the world.
 */
#include "minigames/coin_gutter/pegboard_ball.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "level/parts/tuning.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames::coin_gutter {

namespace t = level::tuning;

PegboardBall* BuildPegboardBall(engine::World& world, engine::Object* parent, engine::Vec2 position, float minX,
                                float maxX) {
    // Objects do not wake while this scope is open, so the colour and start limits written after
    // AddComponent are in place before the ball runs.
    engine::World::ConstructionScope scope(world);
    engine::Object* o = world.CreateObject("PegboardBall", parent);
    o->SetTag(level::Ball::TAG);
    o->transform().SetPosition({position.x, position.y, 0.0f});
    auto* body = o->AddComponent<engine::physics::Rigidbody>();
    body->SetAngularDamping(t::BALL_ANGULAR_DAMPING);
    body->SetLinearDamping(t::BALL_LINEAR_DAMPING);
    // Fast drops past pegs and the missiles' edges: continuous collision.
    body->SetBullet(true);
    auto* circle = o->AddComponent<engine::physics::CircleCollider>();
    circle->SetRadius(t::BALL_RADIUS);
    circle->SetDensity(t::BALL_DENSITY);
    circle->SetFriction(t::BALL_FRICTION);
    circle->SetRestitution(0.45f);  // livelier off the pegs than a puzzle marble
    auto* ball = o->AddComponent<PegboardBall>();
    ball->color = "Yellow";
    ball->useStartXConstraints = true;
    // Bounds on x, stored as given: the caller passes the smaller one first.
    ball->startXConstraints = {minX, maxX};
    themes::AddThemedPicture(*o, themes::Theme::ATLAS_TRACK_COMPONENTS, "Ball.Chrome", {1, 1}, 30);
    return ball;
}

}  // namespace minigames::coin_gutter
