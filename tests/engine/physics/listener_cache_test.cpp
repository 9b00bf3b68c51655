// Each collider remembers its listeners until a component joins or leaves one of the objects
// involved, and Stay is only gathered where some listener has a Stay handler. These cases
// change listeners while a contact lasts and check who hears what.
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

// Hears only Enter and Exit: its Stay handlers are the empty ones.
class EnterExitOnly : public Component, public ContactListener {
  public:
    int enters = 0, exits = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionExit(const Collision&) override { ++exits; }
};

// Counts Stay into a counter that outlives it.
class StayCounter : public Component, public ContactListener {
  public:
    explicit StayCounter(int& stays) : stays_(stays) {}
    void OnCollisionStay(const Collision&) override { ++stays_; }

  private:
    int& stays_;
};

class ListenerChanges : public PhysicsTest {
  protected:
    // A ball resting on a floor after settling, with listeners of the test's choosing.
    Object* floor = nullptr;
    Object* ball = nullptr;
    void SetUpResting() {
        floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
        ball = Ball("Ball", {0.0f, 0.2f});
        Steps(60);
    }
};

TEST_F(ListenerChanges, ListenerAddedDuringAContactHearsItsStayAndExitOnly) {
    SetUpResting();
    auto* early = ball->AddComponent<Recorder>();
    Steps(3);
    auto* late = ball->AddComponent<Recorder>();
    Steps(4);
    EXPECT_EQ(early->collisionEnter, 0);  // both came after the Enter
    EXPECT_EQ(early->collisionStay, 7);
    EXPECT_EQ(late->collisionStay, 4);
    ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(early->collisionExit, 1);
    EXPECT_EQ(late->collisionExit, 1);
}

TEST_F(ListenerChanges, DestroyedListenerStopsHearingAtOnceAndTheOthersGoOn) {
    SetUpResting();
    int heard = 0;
    auto* leaving = ball->AddComponent<StayCounter>(heard);
    auto* staying = floor->AddComponent<Recorder>();
    Steps(2);
    ball->DestroyComponent(leaving);
    Steps(1);  // this frame's step comes before the component is flushed
    Steps(3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(staying->collisionStay, 6);
    EXPECT_EQ(ball->GetComponent<StayCounter>(), nullptr);
}

TEST_F(ListenerChanges, ListenerOnTheBodyObjectOfAChildColliderJoinsLate) {
    Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    Object* marble = world().CreateObject("Marble");
    marble->transform().SetPosition({0.0f, 0.2f, 0.0f});
    marble->AddComponent<Rigidbody>();
    Object* rim = world().CreateObject("Rim", marble);
    rim->AddComponent<CircleCollider>()->SetRadius(0.05f);
    auto* rimLog = rim->AddComponent<Recorder>();
    Steps(60);
    ASSERT_EQ(rimLog->collisionEnter, 1);
    auto* bodyLog = marble->AddComponent<Recorder>();
    Steps(5);
    EXPECT_EQ(bodyLog->collisionStay, 5);
    EXPECT_EQ(bodyLog->collisionEnter, 0);
}

TEST_F(ListenerChanges, StayStillReachesOneSideWhenTheOtherHasNoStayHandler) {
    SetUpResting();
    auto* quiet = floor->AddComponent<EnterExitOnly>();
    auto* hearing = ball->AddComponent<Recorder>();
    Steps(5);
    EXPECT_EQ(hearing->collisionStay, 5);
    EXPECT_FALSE(quiet->MayHearStay(false));
    EXPECT_TRUE(hearing->MayHearStay(false));
    ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(quiet->exits, 1);
    EXPECT_EQ(hearing->collisionExit, 1);
}

TEST_F(ListenerChanges, StayHandlerAddedAfterStayLessListenersIsHeard) {
    floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    ball = Ball("Ball", {0.0f, 0.2f});
    auto* a = floor->AddComponent<EnterExitOnly>();
    auto* b = ball->AddComponent<EnterExitOnly>();
    Steps(60);
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(b->enters, 1);
    auto* hearing = floor->AddComponent<Recorder>();
    Steps(3);
    EXPECT_EQ(hearing->collisionStay, 3);
}

}  // namespace
}  // namespace engine::physics::testing
