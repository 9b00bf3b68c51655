// Rigid bodies: freezing and releasing, moves through the step, teleports, mass and forces,
// activation, and how colliders find their body.
#include <box2d/b2_body.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

using Bodies = PhysicsTest;

// Freezing has to hold the pose without any drift, so the checks use exact equality. Velocity from
// before the freeze and pushes made during it are both dropped, not saved: after the release the
// body starts at zero and falls from the held pose.
TEST_F(Bodies, FreezeHoldsPoseExactlyAndReleaseStartsFromRest) {
    Object* ball = Ball("Ball", {0.25f, 1.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({1.0f, 2.0f});
    rb->SetAngularVelocity(90.0f);
    Steps(7);
    rb->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    Vec3 pose = ball->transform().position();
    float angle = ball->transform().rotation();

    // Something landing on it bounces off an immovable body.
    Object* falling = Ball("Falling", {pose.x, pose.y + 0.4f});
    Steps(50);
    EXPECT_EQ(ball->transform().position(), pose);  // bit for bit
    EXPECT_EQ(ball->transform().rotation(), angle);
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_GT(falling->transform().position().y, pose.y);  // resting on top, not through
    rb->SetVelocity({3.0f, 0.0f});                         // ignored while frozen
    rb->AddImpulse({3.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(ball->transform().position(), pose);

    rb->SetConstraints(RigidbodyConstraints::NONE);
    EXPECT_EQ(rb->velocity(), Vec2{});
    // A body left asleep after the release would hang in the air.
    EXPECT_TRUE(rb->IsAwake());
    Steps(10);
    float t = 10 * Time::FIXED_DELTA_TIME;
    EXPECT_NEAR(ball->transform().position().x, pose.x, 1e-3f);
    // The fixed step is 0.02 s, so t = 0.2 s and the formula gives a drop of 0.196. Box2D updates
    // velocity before position and falls slightly further, about 0.216 in ten steps. The tolerance
    // only just covers that gap, which grows with the number of steps.
    EXPECT_NEAR(ball->transform().position().y, pose.y - 0.5f * 9.81f * t * t, 0.02f);
}

// flags is an int because it holds constraint bits joined with |. The three bools say which of x,
// y and angle must stay at zero.
struct ConstraintCase {
    const char* name;
    int flags;
    bool xPinned, yPinned, anglePinned;
};

class PartialConstraints : public PhysicsTest,
                           public ::testing::WithParamInterface<ConstraintCase> {};

// The body gets speed on both axes and a spin, so a pin has to discard motion that was asked for.
// After 25 steps (0.5 s) a free x is near 0.5, a free angle near 45 degrees and a free y well
// below zero, so no free value is back at its start by chance. Comparing with the bool also fails
// a free axis that didn't move.
TEST_P(PartialConstraints, PinOnlyWhatIsAsked) {
    const ConstraintCase& c = GetParam();
    Object* ball = Ball("Ball", {0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetConstraints(c.flags);
    rb->SetVelocity({1.0f, 1.0f});
    rb->SetAngularVelocity(90.0f);
    Steps(25);
    Vec3 p = ball->transform().position();
    float a = rb->rotation();
    EXPECT_EQ(std::fabs(p.x) < 1e-3f, c.xPinned) << p.x;
    EXPECT_EQ(std::fabs(p.y) < 1e-3f, c.yPinned) << p.y;
    EXPECT_EQ(std::fabs(a) < 1e-3f, c.anglePinned) << a;
}

// The names become part of the gtest test names, so they must be unique and free of spaces or
// signs.
INSTANTIATE_TEST_SUITE_P(
    Flags, PartialConstraints,
    ::testing::Values(
        ConstraintCase{"None", RigidbodyConstraints::NONE, false, false, false},
        ConstraintCase{"X", RigidbodyConstraints::FREEZE_POSITION_X, true, false, false},
        ConstraintCase{"Y", RigidbodyConstraints::FREEZE_POSITION_Y, false, true, false},
        ConstraintCase{"XY", RigidbodyConstraints::FREEZE_POSITION, true, true, false},
        ConstraintCase{"Rotation", RigidbodyConstraints::FREEZE_ROTATION, false, false, true},
        ConstraintCase{
            "XRotation",
            RigidbodyConstraints::FREEZE_POSITION_X | RigidbodyConstraints::FREEZE_ROTATION, true,
            false, true},
        ConstraintCase{"All", RigidbodyConstraints::FREEZE_ALL, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A kinematic move must go through the physics step with a velocity, not as a jump, or friction
// would have nothing to pass on to the crate. 0.01 per step of 0.02 s is a speed of 0.5.
TEST_F(Bodies, MovePositionCarriesWhatRestsOnAPlatform) {
    Object* platform = world().CreateObject("Platform");
    auto* rb = platform->AddComponent<Rigidbody>();
    rb->SetBodyType(BodyType::Kinematic);
    platform->AddComponent<BoxCollider>()->SetSize({1.0f, 0.1f});
    // A crate, not a marble: a disc would roll and keep only a third of the platform's speed.
    Object* crate = world().CreateObject("Crate");
    // The half heights add up to 0.05 + 0.05 = 0.1, so the crate starts 0.01 above the platform
    // and needs the settling steps.
    crate->transform().SetPosition({0.0f, 0.11f, 0.0f});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f});
    Steps(20);  // settle
    float crateStart = crate->transform().position().x;
    for (int i = 1; i <= 50; ++i) {
        // The target is an absolute position, so it grows with i and ends at 0.5.
        rb->MovePosition({0.01f * static_cast<float>(i), 0.0f});
        Steps(1);
        ASSERT_EQ(rb->velocity(), Vec2{});  // the move's velocity lasts one step
    }
    EXPECT_NEAR(platform->transform().position().x, 0.5f, 1e-4f);
    // The platform travels 0.5; the margin of 0.05 allows the crate to slip while it gets up to
    // speed.
    EXPECT_GT(crate->transform().position().x - crateStart, 0.45f);  // carried by friction
    EXPECT_GT(crate->transform().position().y, 0.08f);               // still on top
}

// The angle isn't wrapped: -170 is reached as 170 + 20 = 190, so the transform doesn't jump by a
// full turn. The speed used for the turn is gone after the step.
TEST_F(Bodies, MoveRotationTakesTheShortWayRound) {
    Object* spinner = world().CreateObject("Spinner");
    auto* rb = spinner->AddComponent<Rigidbody>();
    rb->SetBodyType(BodyType::Kinematic);
    spinner->AddComponent<BoxCollider>()->SetSize({0.4f, 0.05f});
    rb->SetRotation(170.0f);
    rb->MoveRotation(-170.0f);  // 20 degrees on, not 340 back
    Steps(1);
    EXPECT_NEAR(rb->rotation(), 190.0f, 1e-3f);
    EXPECT_NEAR(spinner->transform().rotation(), 190.0f, 1e-3f);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
}

// A move made through the transform must reach the body without costing it its speed. With gravity
// off, the next step adds just 1 × 0.02 to x and leaves y at 2.
TEST_F(Bodies, SettingTheTransformTeleportsAndKeepsVelocity) {
    Object* ball = Ball("Ball", {0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    Steps(5);
    ball->transform().SetPosition({-3.0f, 2.0f, 0.5f});
    ball->transform().SetRotation(45.0f);
    EXPECT_NEAR(rb->position().x, -3.0f, 1e-6f);  // reads see the move before any step
    Steps(1);
    EXPECT_NEAR(ball->transform().position().x, -3.0f + 0.02f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, 2.0f, 1e-6f);
    EXPECT_EQ(ball->transform().position().z, 0.5f);  // z stays the object's own
    EXPECT_NEAR(rb->rotation(), 45.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-6f);
}

// The body works in world space, while the object is stored relative to a parent turned by 30
// degrees. Results have to be converted back through the parent: written straight into the local
// position, the fall would be tilted and x would change.
TEST_F(Bodies, NestedBodyFollowsItsOwnPhysicsUnderAMovedParent) {
    Object* group = world().CreateObject("Group");
    group->transform().SetPosition({1.0f, 1.0f, 0.0f});
    group->transform().SetRotation(30.0f);
    Object* ball = world().CreateObject("Ball", group);
    ball->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    auto* rb = ball->AddComponent<Rigidbody>();
    ball->AddComponent<CircleCollider>()->SetRadius(0.05f);
    Vec2 start = ball->transform().position().xy();
    EXPECT_NEAR(rb->position().x, start.x, 1e-6f);
    Steps(10);
    EXPECT_NEAR(ball->transform().position().x, rb->position().x, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, rb->position().y, 1e-5f);
    EXPECT_LT(rb->position().y, start.y - 0.1f);
    EXPECT_NEAR(rb->position().x, start.x, 1e-5f);  // fell straight down in the world
}

// Each step moves the cart by 2 × 0.02 = 0.04. If the ball's transform were written first, the
// cart's later move would carry it along and leave it off its body by that much.
TEST_F(Bodies, BodyUnderAMovingBodyIsPlacedAfterItsParent) {
    // The child's body is made first, so only ordering by depth writes the parent first.
    Object* cart = world().CreateObject("Cart");
    Object* ball = world().CreateObject("Ball", cart);
    ball->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ball->AddComponent<CircleCollider>()->SetRadius(0.05f);
    auto* cartBody = cart->AddComponent<Rigidbody>();
    cartBody->SetGravityScale(0.0f);
    cartBody->SetVelocity({2.0f, 0.0f});
    Steps(10);
    EXPECT_GT(cart->transform().position().x, 0.3f);
    EXPECT_NEAR(ball->transform().position().x, ballBody->position().x, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, ballBody->position().y, 1e-5f);
    EXPECT_NEAR(ballBody->position().x, 0.0f, 1e-5f);  // its own physics: falls straight down
}

TEST_F(Bodies, MassImpulseAndForceAtAPoint) {
    Object* box = world().CreateObject("Box");
    auto* rb = box->AddComponent<Rigidbody>();
    rb->SetGravityScale(0.0f);
    box->AddComponent<BoxCollider>()->SetSize({0.5f, 0.2f});  // density 1: 0.1 kg
    EXPECT_NEAR(rb->mass(), 0.1f, 1e-6f);
    // A set mass replaces the one worked out from density, so an impulse of 2 on a mass of 2 adds
    // a speed of 1.
    rb->SetMass(2.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
    rb->AddImpulse({2.0f, 0.0f});
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-6f);
    // Arm (0.25, 0) crossed with impulse (0, 1) is +0.25, and a positive spin is
    // counter-clockwise.
    rb->AddImpulseAtPosition({0.0f, 1.0f}, {0.25f, 0.0f});  // up at the right end: turns left
    EXPECT_GT(rb->angularVelocity(), 0.0f);
    // Zero isn't a mass here: it goes back to density times area, 1 × 0.5 × 0.2 = 0.1.
    rb->SetMass(0.0f);
    EXPECT_NEAR(rb->mass(), 0.1f, 1e-6f);
}

// A centre of mass set by hand must survive the freeze, the new size and the release. Mass and
// inertia must instead follow the new size, although it was set while the body was frozen.
TEST_F(Bodies, CentreOfMassIsPinnedAcrossFreezeAndShapeChanges) {
    Object* plank = world().CreateObject("Plank");
    plank->transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto* rb = plank->AddComponent<Rigidbody>();
    auto* box = plank->AddComponent<BoxCollider>();
    box->SetSize({0.6f, 0.05f});
    rb->SetCenterOfMass({0.1f, 0.1f});
    rb->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    box->SetSize({0.8f, 0.05f});
    rb->SetConstraints(RigidbodyConstraints::NONE);
    EXPECT_EQ(rb->centerOfMass(), (Vec2{0.1f, 0.1f}));
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1.1f, 1e-6f);
    EXPECT_NEAR(rb->mass(), 0.8f * 0.05f, 1e-6f);
    // The plate formula m(w² + h²) / 12, with 0.8² = 0.64 and 0.05² = 0.0025. The shifted centre
    // adds nothing: an extra term of mass × 0.02 would be far outside the tolerance.
    EXPECT_NEAR(rb->inertia(), rb->mass() * (0.64f + 0.0025f) / 12.0f, 1e-7f);
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-6f);
}

TEST_F(Bodies, RestingBodySleepsAndWakes) {
    Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* ball = Ball("Ball", {0.0f, 0.12f});
    auto* rb = ball->GetComponent<Rigidbody>();
    // 150 steps are 3 s, time for the ball to land, come to rest and stay still long enough for
    // Box2D to put it to sleep.
    Steps(150);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_TRUE(rb->IsAwake());
}

// A Rigidbody added last has to take over the object's own collider and that of its child, both of
// which already have static bodies.
TEST_F(Bodies, CollidersFindTheirBodyInAnyOrder) {
    Object* ball = world().CreateObject("Ball");
    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto* circle = ball->AddComponent<CircleCollider>();  // gets a static body of its own first
    circle->SetRadius(0.1f);
    Object* rim = world().CreateObject("Rim", ball);
    rim->transform().SetLocalPosition({0.2f, 0.0f, 0.0f});
    rim->AddComponent<CircleCollider>()->SetRadius(0.1f);
    // Counted after both colliders exist, so that it includes both static bodies.
    int before = physics.bodyCount();
    auto* rb = ball->AddComponent<Rigidbody>();
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(rim->GetComponent<CircleCollider>()->attachedRigidbody(), rb);
    EXPECT_EQ(physics.bodyCount(), before - 1);  // two static bodies became one dynamic
    float disc = 3.14159265f * 0.01f;
    // Each disc weighs π × 0.1² at density 1. They are equal and 0.2 apart, so the common centre
    // lies halfway, at x = 0.1.
    EXPECT_NEAR(rb->mass(), 2.0f * disc, 1e-5f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.1f, 1e-5f);
    Steps(10);
    EXPECT_LT(ball->transform().position().y, 0.99f);

    // Without its Rigidbody the object's colliders stand still on static bodies again.
    ball->DestroyComponent(rb);
    // This step lets the removal take effect before the resting pose is read. rb must not be used
    // from here on.
    Steps(1);
    Vec3 p = ball->transform().position();
    Steps(10);
    EXPECT_EQ(ball->transform().position(), p);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_NE(physics.OverlapPoint(p.xy()), nullptr);
}

// Counts are compared with the number at the start, so bodies that are already there don't matter.
// The wall has its own body and must go with the ball as its child; the step after Destroy() lets
// the removal happen.
TEST_F(Bodies, DestroyingAnObjectTakesItsBodies) {
    int empty = physics.bodyCount();
    Object* ball = Ball("Ball", {0.0f, 0.0f});
    Block("Wall", {1.0f, 0.0f}, {0.1f, 1.0f})->SetParent(ball);
    EXPECT_EQ(physics.bodyCount(), empty + 2);
    ball->Destroy();
    Steps(1);
    EXPECT_EQ(physics.bodyCount(), empty);
    EXPECT_TRUE(physics.OverlapPointAll({0.0f, 0.0f}).empty());
}

// No step runs between the change of scale and the query, so the query has to bring the shape up
// to date itself. x = 0.15 is inside the scaled radius 0.1 × 2 = 0.2 and outside the plain 0.1.
TEST_F(Bodies, ShapesFollowScale) {
    Object* peg = world().CreateObject("Peg");
    peg->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* circle = peg->AddComponent<CircleCollider>();
    circle->SetRadius(0.1f);
    EXPECT_TRUE(circle->OverlapPoint({0.15f, 0.0f}));
    peg->transform().SetLocalScale({1.0f, 1.0f, 1.0f});  // picked up before the query
    EXPECT_FALSE(circle->OverlapPoint({0.15f, 0.0f}));
    EXPECT_NEAR(circle->bounds().width, 0.2f, 1e-5f);
}

// Box2D's polygon shapes are convex, so the L has to be held as several pieces. One point is
// tested in each arm and one in the notch, which a single convex outline would close off.
TEST_F(Bodies, ConcavePolygonKeepsItsNotch) {
    Object* ell = world().CreateObject("L");
    auto* poly = ell->AddComponent<PolygonCollider>();
    // An L: the square (0.5..1, 0.5..1) is the notch.
    poly->SetPoints({{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}});
    EXPECT_TRUE(poly->OverlapPoint({0.25f, 0.75f}));
    EXPECT_TRUE(poly->OverlapPoint({0.75f, 0.25f}));
    EXPECT_FALSE(poly->OverlapPoint({0.75f, 0.75f}));
}

// Box2D's chain edges collide from one side, so the order of the points decides whether the loop
// holds things in or out. Full restitution keeps the ball bouncing off the walls for all 200 steps
// (4 s).
TEST_F(Bodies, ClockwiseChainLoopHoldsMarblesInside) {
    Object* box = world().CreateObject("Box");
    auto* chain = box->AddComponent<ChainCollider>();
    chain->SetPoints({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}});  // clockwise
    // The loop adds the edge from the last point back to the first. That is the floor, without
    // which the ball would fall out.
    chain->SetLoop(true);
    Object* ball = Ball("Ball", {0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({3.0f, -2.0f});
    auto* collider = ball->GetComponent<CircleCollider>();
    collider->SetRestitution(1.0f);
    Steps(200);
    Vec3 p = ball->transform().position();
    EXPECT_LT(std::fabs(p.x), 0.5f);
    EXPECT_LT(std::fabs(p.y), 0.5f);
}

}  // namespace
}  // namespace engine::physics::testing
