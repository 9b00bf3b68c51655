// Marbles and machine parts: cups, buttons and platforms, hit and rolling sounds, spinners,
// jewels and how the switches behave under a marble. Platforms against the machine are in
// platform_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/ball.h"
#include "level/parts/button_trigger.h"
#include "level/parts/jewel.h"
#include "level/parts/one_sided_switch.h"
#include "level/parts/part_factory.h"
#include "level/parts/platform.h"
#include "level/parts/plus.h"
#include "level/parts/tuning.h"
#include "level/parts/two_sided_switch.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using engine::Vec2;

class MachinePartsTest : public LevelFixture {
protected:
    template <class T>
    std::vector<T*> All() {
        return runtime->world().FindObjectsOfType<T>();
    }
    bool RunUntilStopped(LevelState& s, float seconds = 8.0f) {
        return StepUntil([&] { return !s.IsCurrentlyRunning() || s.IsLevelComplete(); }, seconds);
    }
};

TEST_F(MachinePartsTest, AMarbleInTheCupOfTheWrongColourSinksUncounted) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Red"});
    f.yellowBallTarget = 1;
    f.maxRunSeconds = 2.0f;
    LevelState& s = Build(f);
    Ball* red = All<Ball>().front();
    s.Run();
    ASSERT_TRUE(StepUntil([&] { return !red->object().activeSelf(); }, 2.0f));
    EXPECT_EQ(SoundLog::Count("cupSink"), 1);
    EXPECT_EQ(s.GetRedBallsCollected(), 0);
    EXPECT_EQ(s.GetYellowBallsCollected(), 0);
    RunUntilStopped(s);
    EXPECT_FALSE(s.IsLevelComplete());
}

// Two marbles roll down a plank over two yellow buttons; a yellow platform waits below.
LevelFile TwoButtons() {
    LevelFile f = Machines::Empty();
    f.yellowBallTarget = 1;
    f.parts.push_back(Machines::Plank({-1.35f, 1.0f}, {1.3f, 0.45f}));
    f.parts.push_back(Machines::Part("Ball", -1.1f, 1.06f));
    f.parts.push_back(Machines::Part("Ball", -0.9f, 1.02f));
    for (float x : {-0.4f, 0.5f}) {
        PartSpec b = Machines::Part("Button", x, 1.0f - (x + 1.35f) / 2.65f * 0.55f + 0.03f);
        b.rotation = -11.7f;
        f.parts.push_back(b);
    }
    PartSpec p = Machines::Part("Platform", 0.0f, -1.2f);
    p.totalMovementX = 0.3f;
    p.frameMovementX = 0.007f;
    f.parts.push_back(p);
    return f;
}

TEST_F(MachinePartsTest, ButtonsPressOncePerRunAndAPlatformStartsOnce) {
    LevelState& s = Build(TwoButtons());
    std::vector<ButtonTrigger*> buttons = All<ButtonTrigger>();
    ASSERT_EQ(buttons.size(), 2u);
    Platform* platform = All<Platform>().front();
    // A marble touching a button while the machine is stopped does nothing.
    buttons[0]->OnTriggerEnter(*All<Ball>().front()->objectCollider);
    EXPECT_FALSE(buttons[0]->IsActivated());

    s.Run();
    ASSERT_TRUE(StepUntil([&] { return buttons[0]->IsActivated(); }, 3.0f));
    EXPECT_TRUE(buttons[0]->pressedSprite->activeSelf());
    EXPECT_FALSE(buttons[0]->unpressedSprite->activeSelf());
    float xAtFirstPress = platform->transform().position().x;
    ASSERT_TRUE(StepUntil([&] { return buttons[1]->IsActivated(); }, 3.0f));
    // Both marbles rolled over both buttons: one sound each, one platform sound, no restart.
    Frames(90);
    EXPECT_EQ(SoundLog::Count("buttonActivate"), 2);
    EXPECT_EQ(SoundLog::Count("platformMove"), 1);
    float travelled = platform->transform().position().x - platform->startX;
    EXPECT_GE(platform->transform().position().x, xAtFirstPress);
    EXPECT_GE(travelled, platform->totalMovementX);
    EXPECT_LT(travelled, platform->totalMovementX + platform->frameMovementX + 1e-4f);

    // The reset releases the buttons and brings the platform back.
    s.StopRunning();
    Frames(2);
    EXPECT_FALSE(buttons[0]->IsActivated());
    EXPECT_TRUE(buttons[1]->unpressedSprite->activeSelf());
    EXPECT_FALSE(platform->IsActivated());
    EXPECT_FLOAT_EQ(platform->transform().position().x, platform->startX);
}

TEST_F(MachinePartsTest, HitSoundsWaitForTheRunToBeUnderWayAndFollowTheImpact) {
    LevelFile f = Machines::Empty();
    // The marble starts on a plank (its first contact begins with the run) and then drops
    // onto a peg.
    f.parts.push_back(Machines::Plank({-0.6f, 0.5f}, {0.0f, 0.35f}));
    f.parts.push_back(Machines::Part("Ball", -0.45f, 0.5f - 0.0375f + 0.0312f + 0.0781f));
    f.parts.push_back(Machines::Part("Peg", 0.2f, 0.22f));
    LevelState& s = Build(f);
    s.Run();
    Frames(4);
    ASSERT_LT(s.GetTimeSinceRunStarted(), 0.1f);
    EXPECT_EQ(
        SoundLog::Count("ballHit1") + SoundLog::Count("ballHit2") + SoundLog::Count("ballHit3"), 0);
    ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("pegHit") > 0; }, 3.0f));
    const SoundRecord& hit = *std::find_if(SoundLog::Records().begin(), SoundLog::Records().end(),
                                           [](const SoundRecord& r) { return r.clip == "pegHit"; });
    // A gentle knock, well inside the 0..3 m/s the peg sound scales over.
    EXPECT_GT(hit.volume, 0.2f);
    EXPECT_LT(hit.volume, 0.9f);
    EXPECT_GE(hit.pitch, 0.95f);
    EXPECT_LE(hit.pitch, 1.05f);
}

TEST_F(MachinePartsTest, ASwitchRockedNearItsHubSettlesBackAgainstItsStop) {
    // The marble drops just left of the hub of a switch pointing right: it rocks the switch
    // past level and rolls off the low right arm, which brings it most of the way back.
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Ball", -0.04f, 1.5f));
    f.parts.push_back(Machines::Part("Switch.TwoSided", 0.0f, 0.4f));
    LevelState& s = Build(f);
    auto* piece = All<TwoSidedSwitch>().front();
    Ball* ball = All<Ball>().front();
    s.Run();
    float mostRocked = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            mostRocked = std::max(mostRocked, piece->LeftAlpha());
            return ball->transform().position().y < 0.0f;
        },
        2.0f));
    EXPECT_GT(mostRocked, 0.5f);
    EXPECT_GT(ball->transform().position().x, 0.2f);
    EXPECT_EQ(piece->GetMarblesTouching(), 0);
    Frames(30);
    EXPECT_NEAR(piece->transform().rotation(), 340.0f, 0.2f);
}

TEST_F(MachinePartsTest, AKnockBetweenTwoMarblesSoundsOnce) {
    LevelFile f = Machines::Empty();
    // One marble rests in a dip, the other drops onto it.
    f.parts.push_back(Machines::Plank({-0.6f, 0.2f}, {0.0f, 0.0f}));
    f.parts.push_back(Machines::Plank({0.0f, 0.0f}, {0.6f, 0.2f}));
    f.parts.push_back(Machines::Part("Ball", 0.0f, 0.12f));
    f.parts.push_back(Machines::Part("Ball", 0.0f, 0.6f, "Red"));
    LevelState& s = Build(f);
    s.Run();
    ASSERT_TRUE(StepUntil([] { return SoundLog::Count("ballHitBall") > 0; }, 1.0f));
    Frames(2);
    EXPECT_EQ(SoundLog::Count("ballHitBall"), 1);
}

TEST_F(MachinePartsTest, ASpinnerClicksOncePerMarblePerHalfSecond) {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Ball", -1.0f, 1.5f));
    f.parts.push_back(Machines::Part("Ball", 1.0f, 1.5f));
    f.parts.push_back(Machines::Part("Plus", 0.0f, -1.5f));
    LevelState& s = Build(f);
    s.Run();
    Frames(12);  // past the run's first 0.1 s
    std::vector<Ball*> balls = All<Ball>();
    engine::physics::Collider* arm = All<Plus>().front()->GetComponent<engine::physics::Collider>();
    auto hit = [&](Ball* ball) {
        engine::physics::Collision c;
        c.collider = ball->objectCollider;
        c.otherCollider = arm;
        c.relativeVelocity = {2.0f, 0.0f};
        ball->OnCollisionEnter(c);
        ball->OnCollisionExit(c);
    };
    hit(balls[0]);
    hit(balls[0]);
    hit(balls[1]);
    EXPECT_EQ(SoundLog::Count("ballHit1"), 2);
    Frames(30);  // half a second at 60 frames per second
    hit(balls[0]);
    EXPECT_EQ(SoundLog::Count("ballHit1"), 3);
}

TEST_F(MachinePartsTest, TheRollingLoopFollowsSidewaysSpeedUnderTheVolumeSetting) {
    EstablishApplication().GetPersistentState().SetSoundEffectsVolume(50.0f);
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Plank({-1.35f, 1.4f}, {1.0f, 0.6f}));
    f.parts.push_back(Machines::Part("Ball", -1.2f, 1.46f));
    LevelState& s = Build(f, false);
    Ball* ball = All<Ball>().front();
    EXPECT_FLOAT_EQ(ball->GetMaxVolume(), 0.5f);
    s.Run();
    float loudest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            loudest = std::max(loudest, ball->GetTargetRollingVolume());
            return ball->transform().position().y < 0.3f;  // off the end, in the air
        },
        4.0f));
    EXPECT_GT(loudest, 0.3f);
    EXPECT_LE(loudest, 0.4f + 1e-6f);
    EXPECT_FALSE(ball->IsCollisionStay());
    EXPECT_EQ(ball->GetTargetRollingVolume(), 0.0f);
    // In the air the loop fades by 30 % of what is left every physics step.
    auto& physics = engine::physics::PhysicsWorld::Of(*runtime);
    int checkedSteps = 0;
    while (checkedSteps < 3) {
        float before = ball->GetRollingVolume();
        long steps = physics.stepCount();
        Frames(1);  // 1/60 s: no physics step, or one
        if (physics.stepCount() == steps + 1) {
            EXPECT_NEAR(ball->GetRollingVolume(), before * 0.7f, 1e-6f);
            ++checkedSteps;
        }
    }
    EXPECT_GE(ball->GetRollingSoundEffectDelay(), 0);
    EXPECT_LT(ball->GetRollingSoundEffectDelay(), 50);
}

TEST_F(MachinePartsTest, SpinnerPicturesCrossFadeByQuarterTurns) {
    Build(Machines::Empty(), false);
    Plus* plus = nullptr;
    {
        engine::World::ConstructionScope scope(runtime->world());
        plus = parts::BuildPlus(runtime->world(), nullptr, {0.0f, 0.0f}, false, 4.0f);
    }
    Frames(1);
    auto renderer = [&](int n) {
        engine::Object* objects[4] = {plus->plusSprite1, plus->plusSprite2, plus->plusSprite3,
                                      plus->plusSprite4};
        return objects[n - 1]->GetComponent<engine::render::SpriteRenderer>();
    };
    struct Case {
        float angle;
        int opaque, fading;
        float alpha;
    };
    for (Case c :
         {Case{90.0f, 4, 3, 0.0f}, Case{45.0f, 1, 4, 0.5f}, Case{200.0f, 3, 2, 20.0f / 90.0f}}) {
        SCOPED_TRACE(c.angle);
        plus->SetRotationAngle(c.angle);
        plus->UpdateSprites();
        EXPECT_FLOAT_EQ(renderer(c.opaque)->alpha(), 1.0f);
        EXPECT_EQ(renderer(c.opaque)->sortingOrder(), 1);
        EXPECT_NEAR(renderer(c.fading)->alpha(), c.alpha, 1e-5f);
        EXPECT_EQ(renderer(c.fading)->sortingOrder(), 2);
        for (int n = 1; n <= 4; ++n) {
            if (n != c.opaque && n != c.fading) {
                EXPECT_FALSE(renderer(n)->enabled()) << n;
            }
        }
    }
}

TEST_F(MachinePartsTest, JewelsAreCollectedDuringRunsOrInMinigames) {
    struct Controller : LevelController {
        int jewels = 0;
        void JewelCollected() override { ++jewels; }
    };
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Jewel", 0.0f, 0.0f));
    LevelState& s = Build(f);
    Jewel* jewel = All<Jewel>().front();
    jewel->Collect();
    EXPECT_FALSE(jewel->IsCollected());
    s.Run();
    jewel->Collect();
    jewel->Collect();
    EXPECT_TRUE(jewel->IsCollected());
    EXPECT_EQ(s.GetJewelsCollected(), 1);
    EXPECT_TRUE(s.IsLevelComplete());  // no marble target: the one jewel was all it needed

    SetUp();
    auto controller = std::make_shared<Controller>();
    LevelState* game = nullptr;
    {
        engine::World::ConstructionScope scope(runtime->world());
        game = BuildLevelScene(runtime->world(), f, LevelSceneOptions{true, false});
        game->SetPlayMode(std::make_unique<MinigameMode>());
        game->levelController = controller;
    }
    Frames(2);
    All<Jewel>().front()->Collect();
    EXPECT_TRUE(All<Jewel>().front()->IsCollected());
    EXPECT_EQ(controller->jewels, 1);
    EXPECT_EQ(game->GetJewelsCollected(), 0);
}

// A marble dropped onto the raised (left) arm of a switch pointing right.
LevelFile OntoTheRaisedArm(const char* kind) {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Ball", -0.15f, 0.9f));
    f.parts.push_back(Machines::Part(kind, 0.0f, 0.4f));
    return f;
}

TEST_F(MachinePartsTest, ATippedTwoSidedSwitchStaysAndAOneSidedSwitchSpringsBack) {
    struct Case {
        const char* kind;
        bool staysLeft;
    };
    for (Case c : {Case{"Switch.TwoSided", true}, Case{"Switch.OneSided", false}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        LevelState& s = Build(OntoTheRaisedArm(c.kind));
        auto* piece = All<TwoSidedSwitch>().front();
        Ball* ball = All<Ball>().front();
        EXPECT_NEAR(piece->transform().rotation(), 340.0f, 0.01f);
        s.Run();
        // The marble tips the switch within a quarter second of landing ...
        ASSERT_TRUE(StepUntil([&] { return piece->LeftAlpha() > 0.9f; }, 1.0f));
        // ... and rolls off to the left.
        ASSERT_TRUE(StepUntil([&] { return ball->transform().position().y < 0.0f; }, 2.0f));
        EXPECT_LT(ball->transform().position().x, -0.2f);
        Frames(60);
        // Against the stop of its side, not a little short of it.
        EXPECT_NEAR(piece->LeftAlpha(), c.staysLeft ? 1.0f : 0.0f, 0.01f);
        // The reset puts it back pointing right.
        s.StopRunning();
        Frames(2);
        EXPECT_NEAR(piece->transform().rotation(), 340.0f, 0.01f);
        TearDown();
    }
}

}  // namespace
}  // namespace level::test
