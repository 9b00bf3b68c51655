// Steps in which only the physics moved anything skip the sync of bodies and colliders. Each
// case lets the world run such steps first, then changes something the next sync must see.
#include <box2d/b2_body.h>

#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

class QuietSteps;

struct QuietCase {
    const char* name;
    std::function<void(QuietSteps&)> run;
};

void PrintTo(const QuietCase& c, std::ostream* os) {
    *os << c.name;
}

class QuietSteps : public PhysicsTest, public ::testing::WithParamInterface<QuietCase> {
public:
    using PhysicsTest::Ball;
    using PhysicsTest::Block;
    using PhysicsTest::Steps;
    using PhysicsTest::world;
    PhysicsWorld& physicsWorld() { return physics; }

    // A body moving sideways without gravity, a box of its own.
    Object* Cart(Vec2 at) {
        Object* cart = world().CreateObject("Cart");
        cart->transform().SetPosition({at.x, at.y, 0.0f});
        auto* rb = cart->AddComponent<Rigidbody>();
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({2.0f, 0.0f});
        cart->AddComponent<BoxCollider>()->SetSize({0.4f, 0.1f});
        return cart;
    }
    // A static body put below a cart after stepsBefore steps, ten steps later: teleported
    // along before each step, at most a step behind the cart.
    void RideCart(int stepsBefore) {
        Object* cart = Cart({0.0f, 0.0f});
        Steps(stepsBefore);
        Rigidbody* rider = Rider(*cart);
        Steps(10);
        EXPECT_GT(rider->box2dBody()->GetPosition().x, cart->transform().position().x - 0.05f);
    }
    // A static body on an object below the cart.
    Rigidbody* Rider(Object& cart) {
        Object* rider = world().CreateObject("Rider", &cart);
        rider->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto* rb = rider->AddComponent<Rigidbody>();
        rb->SetBodyType(BodyType::Static);
        rider->AddComponent<CircleCollider>()->SetRadius(0.05f);
        return rb;
    }
};

TEST_P(QuietSteps, TheNextSyncSeesTheChange) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QuietSteps,
    ::testing::Values(
        QuietCase{"LoneColliderMovedUnderAFallingBall",
                  [](QuietSteps& t) {
                      Object* ball = t.Ball("Ball", {3.0f, 0.0f});
                      Object* floor = t.Block("Floor", {0.0f, -1.0f}, {1.0f, 0.1f});
                      t.Steps(5);
                      floor->transform().SetPosition({3.0f, -1.0f, 0.0f});
                      t.Steps(40);
                      EXPECT_GT(ball->transform().position().y,
                                -1.0f);  // caught by the floor
                  }},
        QuietCase{"LayerChangedWhileResting",
                  [](QuietSteps& t) {
                      Object* ball = t.Ball("Ball", {0.0f, -0.8f});
                      ball->GetComponent<Rigidbody>()->SetAllowSleep(false);
                      t.Block("Floor", {0.0f, -1.0f}, {1.0f, 0.1f});
                      t.physicsWorld().SetLayerCollision(0, 5, false);
                      t.Steps(30);
                      ASSERT_GT(ball->transform().position().y, -1.0f);
                      ball->SetLayer(5);
                      t.Steps(30);
                      EXPECT_LT(ball->transform().position().y,
                                -1.2f);  // fell through
                  }},
        QuietCase{"BodyAtRestCarriedByAMovingBody", [](QuietSteps& t) { t.RideCart(0); }},
        QuietCase{"BodyAddedBelowACartThatCarriedNone", [](QuietSteps& t) { t.RideCart(10); }},
        QuietCase{"ColliderMovedOnAChildOfAMovingBody",
                  [](QuietSteps& t) {
                      // The cart's moves leave the arm's matrix stale; the arm moved
                      // on the cart must still reshape the cart's body.
                      Object* cart = t.Cart({0.0f, 0.0f});
                      Object* arm = t.world().CreateObject("Arm", cart);
                      auto* box = arm->AddComponent<BoxCollider>();
                      box->SetSize({0.1f, 0.1f});
                      t.Steps(5);
                      arm->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                      t.Steps(1);
                      Rect r = box->bounds();
                      EXPECT_NEAR(r.y + r.height * 0.5f, 1.0f, 1e-4f);
                  }},
        QuietCase{"SpunBodyAtRestRescaledStaysAsleep",
                  [](QuietSteps& t) {
                      // Many turns in, the transform reports a remainder: it must
                      // not read as a turn and wake the body by teleporting it.
                      Object* ball = t.Ball("Ball", {0.0f, 0.0f});
                      auto* rb = ball->GetComponent<Rigidbody>();
                      rb->SetGravityScale(0.0f);
                      rb->SetAngularVelocity(1234.5f);
                      t.Steps(50);
                      ASSERT_GT(rb->box2dBody()->GetAngle(), 10.0f);
                      rb->SetAngularVelocity(0.0f);
                      t.Steps(60);
                      ASSERT_TRUE(rb->IsSleeping());
                      ball->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
                      t.Steps(1);
                      EXPECT_TRUE(rb->IsSleeping());
                  }},
        QuietCase{"StaticBodyTurnedDynamic", [](QuietSteps& t) {
                      t.Ball("Faller", {3.0f, 0.0f});  // keeps the steps busy
                      Object* crate = t.world().CreateObject("Crate");
                      auto* rb = crate->AddComponent<Rigidbody>();
                      rb->SetBodyType(BodyType::Static);
                      crate->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f});
                      t.Steps(5);
                      rb->SetBodyType(BodyType::Dynamic);
                      t.Steps(20);
                      EXPECT_LT(crate->transform().position().y,
                                -0.1f);  // written as it falls
                  }}));

}  // namespace
}  // namespace engine::physics::testing
