// Hinges: limits hold under load, the motor turns, anchors follow a dragged piece, and a
// shifted centre of mass swings a flap.
#include <cmath>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

class Hinges : public PhysicsTest {
  protected:
    // A plank hinged at its middle to the world.
    Object* Rocker(Vec2 at, float degrees = 0.0f) {
        Object* o = world().CreateObject("Rocker");
        o->transform().SetPosition({at.x, at.y, 0.0f});
        o->transform().SetRotation(degrees);
        o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>()->SetSize({0.6f, 0.04f});
        o->AddComponent<HingeJoint>();
        return o;
    }
};

struct LimitCase {
    const char* name;
    float lower, upper;
    float dropX;  // where a heavy crate lands on the plank
};

class HingeLimits : public Hinges, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HingeLimits, HoldUnderAFallingWeight) {
    const LimitCase& c = GetParam();
    Object* rocker = Rocker({0.0f, 0.0f});
    auto* hinge = rocker->GetComponent<HingeJoint>();
    hinge->SetLimits(c.lower, c.upper);
    // A crate four times the plank's mass.
    Object* crate = world().CreateObject("Crate");
    crate->transform().SetPosition({c.dropX, 0.3f, 0.0f});
    crate->AddComponent<Rigidbody>();
    auto* box = crate->AddComponent<BoxCollider>();
    box->SetSize({0.1f, 0.1f});
    box->SetDensity(10.0f);
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        float z = WrapAngle(rocker->transform().rotation());
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // Box2D's limits give a little under an impact, then push back.
    EXPECT_GT(lowest, c.lower - 2.5f);
    EXPECT_LT(highest, c.upper + 2.5f);
    // It tipped all the way to the limit on the loaded side (the crate then slides off).
    EXPECT_NEAR(c.dropX > 0.0f ? lowest : highest, c.dropX > 0.0f ? c.lower : c.upper, 2.5f);
    EXPECT_GE(hinge->jointAngle(), c.lower - 1.0f);  // a load still resting may press it a little
    EXPECT_LE(hinge->jointAngle(), c.upper + 1.0f);
    // The pivot stayed put.
    EXPECT_NEAR(rocker->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rocker->transform().position().y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Limits, HingeLimits,
                         ::testing::Values(LimitCase{"RightSide", -20.0f, 20.0f, 0.2f},
                                           LimitCase{"LeftSide", -20.0f, 20.0f, -0.2f},
                                           LimitCase{"Narrow", -5.0f, 30.0f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hinges, LimitsAreWorldAnglesWhateverThePoseItWasBuiltIn) {
    // Built tilted at -10 (350 as the transform reports it), limited to (-15, 15).
    Object* rocker = Rocker({0.0f, 0.0f}, -10.0f);
    auto* hinge = rocker->GetComponent<HingeJoint>();
    hinge->SetLimits(-15.0f, 15.0f);
    Steps(1);
    EXPECT_NEAR(hinge->jointAngle(), -10.0f, 0.5f);
    rocker->GetComponent<Rigidbody>()->SetAngularVelocity(-500.0f);
    Steps(30);
    EXPECT_NEAR(hinge->jointAngle(), -15.0f, 1.0f);
    EXPECT_NEAR(rocker->transform().rotation(), 345.0f, 1.0f);
}

TEST_F(Hinges, MotorTurnsAtItsSpeed) {
    Object* wheel = Rocker({0.0f, 0.0f});
    auto* rb = wheel->GetComponent<Rigidbody>();
    rb->SetGravityScale(0.0f);
    auto* hinge = wheel->GetComponent<HingeJoint>();
    hinge->SetMotor(90.0f, 100.0f);
    Steps(50);  // one second
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 3.0f);
}

TEST_F(Hinges, ConnectedBodyAndAnchorPoints) {
    // A flap hanging from the end of a frozen arm, anchored at the flap's top end.
    Object* arm = world().CreateObject("Arm");
    auto* armBody = arm->AddComponent<Rigidbody>();
    armBody->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    arm->AddComponent<BoxCollider>()->SetSize({0.5f, 0.05f});
    Object* flap = world().CreateObject("Flap");
    flap->transform().SetPosition({0.25f, -0.2f, 0.0f});
    flap->AddComponent<Rigidbody>()->SetAngularDamping(5.0f);
    flap->AddComponent<BoxCollider>()->SetSize({0.05f, 0.4f});
    flap->transform().SetRotation(60.0f);  // swung out before the joint is made
    auto* hinge = flap->AddComponent<HingeJoint>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(armBody);
    hinge->SetAnchor({0.0f, 0.2f});
    hinge->SetConnectedAnchor({0.25f, 0.0f});
    Steps(300);
    // Hangs straight down from the arm's end.
    EXPECT_NEAR(WrapAngle(flap->transform().rotation()), 0.0f, 2.0f);
    EXPECT_NEAR(flap->transform().position().x, 0.25f, 0.01f);
    EXPECT_NEAR(flap->transform().position().y, -0.2f, 0.01f);

    // Destroying the connected body leaves the hinge inactive, not broken.
    arm->Destroy();
    Steps(1);
    EXPECT_FALSE(hinge->isActive());
    Steps(10);
    EXPECT_LT(flap->transform().position().y, -0.25f);  // falls free
}

TEST_F(Hinges, DraggedPieceKeepsItsPivotUnderIt) {
    Object* rocker = Rocker({0.0f, 0.0f});
    auto* rb = rocker->GetComponent<Rigidbody>();
    auto* hinge = rocker->GetComponent<HingeJoint>();
    hinge->SetLimits(-20.0f, 20.0f);
    rb->SetConstraints(RigidbodyConstraints::FREEZE_ALL);
    Steps(2);
    // The player drops it elsewhere, tilted to its right side (345 as the transform says).
    rocker->transform().SetPosition({1.0f, 0.5f, 0.0f});
    rocker->transform().SetRotation(-15.0f);
    Steps(2);
    rb->SetConstraints(RigidbodyConstraints::NONE);
    Steps(60);
    EXPECT_NEAR(rocker->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rocker->transform().position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(hinge->connectedAnchor().x, 1.0f, 1e-5f);
    EXPECT_NEAR(hinge->jointAngle(), -15.0f, 0.5f);  // not a whole turn away from its limits
}

TEST_F(Hinges, ShiftedCentreOfMassSwingsTheFlapThatWay) {
    for (float side : {-1.0f, 1.0f}) {
        Object* flap = Rocker({3.0f * side, 0.0f});
        auto* rb = flap->GetComponent<Rigidbody>();
        rb->SetAngularDamping(10.0f);
        rb->SetCenterOfMass({0.1f * side, 0.1f});
        Steps(150);
        // The centre of mass ends below the pivot: a centre up and to the right turns the
        // flap clockwise by 135 degrees, one to the left anticlockwise.
        EXPECT_NEAR(WrapAngle(flap->transform().rotation()), -135.0f * side, 5.0f) << side;
        flap->Destroy();
        Steps(1);
    }
}

}  // namespace
}  // namespace engine::physics::testing
