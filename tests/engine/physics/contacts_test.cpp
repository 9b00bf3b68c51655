// Contact and trigger events: counts, what a collision carries, and handlers that tear things
// down while events are being delivered.
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

struct KindCase {
    const char* name;
    bool trigger;
};

class EnterStayExit : public PhysicsTest, public ::testing::WithParamInterface<KindCase> {};

// One scenario run for a solid and for a trigger floor. The ball's lower edge starts at 0.25 and
// the floor's top is at 0.05. Both objects must hear the same events, so each check runs on both
// recorders.
TEST_P(EnterStayExit, CountsOnBothSides) {
    bool trigger = GetParam().trigger;
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f}, trigger);
    Object* ball = Ball("Ball", {0.0f, 0.3f});
    auto* floorLog = floor->AddComponent<Recorder>();
    auto* ballLog = ball->AddComponent<Recorder>();

    Steps(40);  // falls 0.2 m in about 0.2 s
    for (Recorder* r : {floorLog, ballLog}) {
        EXPECT_EQ(r->enters(), 1);
        EXPECT_EQ(trigger ? r->triggerEnter : r->collisionEnter, 1);
    }
    if (!trigger) {
        // Resting: one Stay per step, no Exit.
        int stays = ballLog->collisionStay;
        // Ten of the 40 steps go on the fall, which leaves about 30 resting ones. The bound is
        // loose because the exact landing step does not matter here; the ten steps after it are
        // counted exactly.
        EXPECT_GT(stays, 10);
        Steps(10);
        EXPECT_EQ(ballLog->collisionStay, stays + 10);
        EXPECT_EQ(floorLog->collisionStay, stays + 10);
        EXPECT_EQ(ballLog->exits(), 0);
        // Lifted away by game code: the contact ends after the next step.
        ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
        Steps(1);
    } else {
        // A trigger does not hold the ball up, so Enter, Stay and Exit all come from a single pass
        // through the box, and the exit needs no help from the test.
        Steps(40);  // passed through and far below
        EXPECT_GT(ballLog->triggerStay, 0);
    }
    for (Recorder* r : {floorLog, ballLog}) {
        EXPECT_EQ(r->exits(), 1);
        EXPECT_EQ(trigger ? r->triggerExit : r->collisionExit, 1);
        // The sum is compared with zero first, and that result with the flag. A trigger pair must
        // produce no collision events at all, and a solid pair must produce some.
        EXPECT_EQ(r->collisionEnter + r->collisionStay + r->collisionExit == 0, trigger);
    }
    // Exit must not repeat once the pair is apart. The lifted solid ball is falling again, but
    // from 2 m it drops less than 0.1 m in these steps, so it cannot touch the floor a second
    // time.
    Steps(5);
    EXPECT_EQ(ballLog->exits(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnterStayExit,
                         ::testing::Values(KindCase{"Solid", false}, KindCase{"Trigger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

using Contacts = PhysicsTest;

// The same impact is read from both recorders, since each side gets its own view of it: velocity
// and normal flip sign, and the own and other bodies swap.
TEST_F(Contacts, EnterCarriesImpactVelocityNormalAndPoint) {
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* ball = Ball("Ball", {0.0f, 1.1f});  // 1 m above the floor's top
    auto* floorLog = floor->AddComponent<Recorder>();
    auto* ballLog = ball->AddComponent<Recorder>();
    // The 1 m fall takes about 0.45 s, or 23 steps. The rest of the 60 let the ball settle, which
    // the check on the last Stay at the end relies on.
    Steps(60);
    ASSERT_EQ(ballLog->collisionEnter, 1);
    ASSERT_EQ(floorLog->collisionEnter, 1);

    // Speed after a free fall of height h is sqrt(2gh), here about 4.43 m/s. The 5% tolerance is
    // 0.22 m/s, just over the 0.196 m/s that gravity adds in one step, so landing a step early or
    // late still passes.
    float impact = std::sqrt(2.0f * 9.81f * 1.0f);
    const Collision& seenByBall = ballLog->lastEnter;
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 0.0f, 1e-3f);
    // The velocity is the receiver's own relative to the other object: the ball comes down, so it
    // reads negative here and positive on the floor's side.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, -impact, 0.05f * impact);
    EXPECT_NEAR(seenByBall.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(seenByBall.normal.y, 1.0f, 1e-4f);  // pushed up, away from the floor
    // This has to be an ASSERT, because the next line reads contacts[0].
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.05f, 0.03f);
    EXPECT_EQ(seenByBall.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(seenByBall.otherRigidbody, nullptr);  // the floor has no Rigidbody
    EXPECT_EQ(&seenByBall.otherObject(), floor);

    const Collision& seenByFloor = floorLog->lastEnter;
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, impact, 0.05f * impact);
    EXPECT_NEAR(seenByFloor.normal.y, -1.0f, 1e-4f);
    EXPECT_EQ(&seenByFloor.otherObject(), ball);
    EXPECT_EQ(seenByFloor.otherRigidbody, ball->GetComponent<Rigidbody>());

    // Resting, the relative velocity of a stay is about nothing.
    EXPECT_LT(ballLog->lastStay.relativeVelocity.Length(), 0.05f);
}

// The Rigidbody sits on the parent and the only collider on its child. One touch must reach the
// recorders on both objects, once each.
TEST_F(Contacts, ChildColliderReportsToItsObjectAndTheBodyObject) {
    Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* marble = world().CreateObject("Marble");
    marble->transform().SetPosition({0.0f, 0.5f, 0.0f});
    marble->AddComponent<Rigidbody>();
    auto* bodyLog = marble->AddComponent<Recorder>();
    Object* rim = world().CreateObject("Rim", marble);
    rim->AddComponent<CircleCollider>()->SetRadius(0.05f);
    auto* rimLog = rim->AddComponent<Recorder>();
    Steps(60);
    EXPECT_EQ(bodyLog->collisionEnter, 1);
    EXPECT_EQ(rimLog->collisionEnter, 1);
    EXPECT_EQ(rim->GetComponent<CircleCollider>()->attachedRigidbody(),
              marble->GetComponent<Rigidbody>());
    EXPECT_LT(marble->transform().position().y, 0.2f);  // the child's shape carried the body
}

// What the cup's trigger handler does to the marble (or itself) on entry.
struct HandlerCase {
    const char* name;
    std::function<void(Object& cup, Object& ball)> act;
    bool cupSurvives;
    bool ballSurvives;
};

class HandlerTearDown : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

// The hook runs in the middle of event delivery and destroys, deactivates or disables one side of
// the pair being reported. Whichever side survives must still get exactly one Exit, and the
// unrelated ball must stay in the simulation.
TEST_P(HandlerTearDown, ExitArrivesOnceAndNothingDangles) {
    const HandlerCase& param = GetParam();
    Object* cup = Block("Cup", {0.0f, 0.0f}, {0.5f, 0.2f}, true);
    Object* ball = Ball("Ball", {0.0f, 0.5f});
    Object* other = Ball("Other", {1.0f, 0.5f});  // an unrelated marble beside, never touching
    auto* cupLog = cup->AddComponent<Recorder>();
    auto* ballLog = ball->AddComponent<Recorder>();
    cupLog->onTriggerEnter = [&](Collider& entering) {
        // A failed ASSERT leaves only this lambda, so act is skipped but the test goes on to the
        // checks below.
        ASSERT_EQ(&entering.object(), ball);
        param.act(*cup, *ball);
    };
    int bodiesBefore = physics.bodyCount();
    Steps(40);

    // A recorder dies with its object, so its pointer may be read only when the case says that
    // object survives.
    if (param.cupSurvives) {
        EXPECT_EQ(cupLog->triggerEnter, 1);
        EXPECT_EQ(cupLog->triggerExit, 1);
        // Comparing the whole log also fixes the order, and shows that the ball's name can still
        // be read in the Exit even when the ball was destroyed in the handler.
        EXPECT_EQ(cupLog->log, (std::vector<std::string>{"tenter:Ball", "texit:Ball"}));
    }
    if (param.ballSurvives) {
        EXPECT_EQ(ballLog->triggerEnter, 1);
        EXPECT_EQ(ballLog->triggerExit, 1);
    }
    // Only destruction lowers the body count. A deactivated ball or a disabled collider keeps its
    // body, while a destroyed cup counts as one although it has no Rigidbody.
    int gone = (param.cupSurvives ? 0 : 1) + (param.ballSurvives ? 0 : 1);
    EXPECT_EQ(physics.bodyCount(), bodiesBefore - gone);
    // The other ball falls freely at x = 1, well clear of the cup, which ends at x = 0.25. Finding
    // exactly one collider at its centre shows that the teardown left it alone.
    EXPECT_EQ(physics.OverlapPointAll(other->transform().position().xy()).size(), 1u);
    // More steps would bring out a second Exit for a pair that has already ended.
    Steps(20);
    if (param.cupSurvives) {
        EXPECT_EQ(cupLog->triggerExit, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerTearDown,
    ::testing::Values(
        HandlerCase{"DestroyEntering", [](Object&, Object& ball) { ball.Destroy(); }, true, false},
        HandlerCase{"DestroySelf", [](Object& cup, Object&) { cup.Destroy(); }, false, true},
        HandlerCase{"DeactivateEntering", [](Object&, Object& ball) { ball.SetActive(false); },
                    true, true},
        HandlerCase{
            "DisableEnteringCollider",
            [](Object&, Object& ball) { ball.GetComponent<CircleCollider>()->SetEnabled(false); },
            true, true},
        HandlerCase{"DestroyBothAndDeactivateFirst",
                    [](Object& cup, Object& ball) {
                        // Three teardown calls pile up in one handler. Neither recorder survives,
                        // so this case is judged by the body count, two lower, and by the other
                        // ball.
                        ball.SetActive(false);
                        ball.Destroy();
                        cup.Destroy();
                    },
                    false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Creating a body inside a collision handler must work, and the new body must take part in later
// steps like any other.
TEST_F(Contacts, HandlerMayCreateBodies) {
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Ball("Ball", {0.0f, 0.3f});
    auto* floorLog = floor->AddComponent<Recorder>();
    Object* spawned = nullptr;
    floorLog->onCollisionEnter = [&](const Collision&) {
        // The spawned ball lands on the same floor and calls this hook again. Without the guard
        // each landing would spawn another ball, and the count of two below would not hold.
        if (!spawned) spawned = Ball("Spawned", {0.5f, 0.3f});
    };
    Steps(60);
    ASSERT_NE(spawned, nullptr);
    EXPECT_LT(spawned->transform().position().y, 0.2f);  // it fell onto the floor too
    EXPECT_EQ(floorLog->collisionEnter, 2);
}

// Deactivating ends the contact within the call itself, and activating again starts a new one with
// its own Enter.
TEST_F(Contacts, ReactivatedObjectEntersAgain) {
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* ball = Ball("Ball", {0.0f, 0.2f});
    auto* floorLog = floor->AddComponent<Recorder>();
    Steps(30);
    ASSERT_EQ(floorLog->collisionEnter, 1);
    ball->SetActive(false);
    EXPECT_EQ(floorLog->collisionExit, 1);  // at once, not after the next step
    Vec3 parked = ball->transform().position();
    Steps(10);
    EXPECT_EQ(ball->transform().position(), parked);  // out of the simulation
    EXPECT_EQ(physics.OverlapPoint(parked.xy()), nullptr);
    // The ball is moved while inactive, so it comes back 0.2 m above the floor and has to fall
    // before it touches. That makes the second Enter a real landing.
    ball->transform().SetPosition({0.0f, 0.3f, 0.0f});
    ball->SetActive(true);
    Steps(30);
    EXPECT_EQ(floorLog->collisionEnter, 2);
    // Still the one Exit from the deactivation: coming back must not report the old contact's end
    // again.
    EXPECT_EQ(floorLog->collisionExit, 1);
}

TEST_F(Contacts, FreezingAStackedBodyDoesNotChurnEvents) {
    // A marble resting on a frozen switch: freezing and releasing the switch rebuilds Box2D's
    // contacts, which must not read as a new touch.
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* plank = world().CreateObject("Plank");
    plank->transform().SetPosition({0.0f, 0.2f, 0.0f});
    auto* plankBody = plank->AddComponent<Rigidbody>();
    plank->AddComponent<BoxCollider>()->SetSize({0.6f, 0.05f});
    Object* ball = Ball("Ball", {0.0f, 0.4f});
    auto* ballLog = ball->AddComponent<Recorder>();
    (void)floor;
    // Both pieces fall and settle: the plank on the floor with its centre near 0.075, the ball on
    // the plank near 0.15. The plank is 0.6 wide, so the ball touches nothing but the plank.
    Steps(60);
    ASSERT_EQ(ballLog->collisionEnter, 1);
    plankBody->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    Steps(5);
    plankBody->SetConstraints(RigidbodyConstraints::NONE);
    Steps(5);
    EXPECT_EQ(ballLog->collisionEnter, 1);
    EXPECT_EQ(ballLog->collisionExit, 0);
}

}  // namespace
}  // namespace engine::physics::testing
