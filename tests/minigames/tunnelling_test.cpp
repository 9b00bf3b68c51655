// No marble passes through a moving part: marbles at 2 to 80 world units per second, at
// several places along a swinging flipper and a moving paddle and at several moments of the
// swing, must all be stopped. Prints the table of pass-throughs (every cell should read 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "minigames/breakout/breakout_ball.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/breakout/paddle.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/pinball.h"
#include "minigames/pinball/pinball_parts.h"
#include "minigames/pinball/pinball_paddle.h"
#include "minigames/pinball/pinball_scene.h"
#include "minigames/pinball/pinball_tuning.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using engine::Vec2;
using engine::input::Key;

constexpr float SPEEDS[] = {2.0f, 5.0f, 10.0f, 20.0f, 40.0f, 60.0f, 80.0f};
constexpr float PLACES[] = {0.2f, 0.5f, 0.8f};  // along the part, share of its length
// Physics steps between the part starting to move and the marble's planned arrival.
constexpr int ARRIVALS[] = {-2, -1, 0, 1, 2, 4};

class Tunnelling : public MinigameFixture {
protected:
    void OneStepPerFrame() { app::GlobalState::LockFrameRate(50); }
    // Physics steps before a marble of that speed arrives: as many as keep its start within
    // about a unit of the part, at least one.
    static int Lead(float speed) { return std::clamp(static_cast<int>(1.2f / (speed * 0.02f)), 1, 8); }

    // A marble dropped onto the left flipper: true when it went through the flipper's body.
    bool FlipperPassThrough(float speed, float place, int arrival) {
        TearDown();
        SetUp();
        pinball::BuildPinballScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        OneStepPerFrame();
        auto* c = dynamic_cast<pinball::MiniGame008Controller*>(State().levelController.get());
        for (engine::Object* o : runtime->world().FindObjectsWithTag("Ball")) o->Destroy();
        Frames(1);
        namespace t = pinball::tuning;
        Vec2 pivot = t::LEFT_FLIPPER_PIVOT;
        float rest = t::FLIPPER_REST_DEGREES * 3.14159265f / 180.0f;
        Vec2 along{std::cos(rest), std::sin(rest)};
        Vec2 target = pivot + along * (t::FLIPPER_LENGTH * place);
        // Start high enough to be moving at `speed` on arrival `lead` steps from now, never
        // more than about a unit and a half above (the table's roof is not far).
        const float dt = 0.02f;
        const int lead = Lead(speed);
        float g = 9.81f * t::BALL_GRAVITY_SCALE;
        float v0 = speed - g * dt * static_cast<float>(lead);
        float fall = dt * static_cast<float>(lead);
        // Plus a share of a step, so the arrival falls between two steps.
        float height = v0 * fall + 0.5f * g * fall * fall + t::BALL_RADIUS + 0.07f + 0.4f * speed * dt;
        engine::Object* marble =
            pinball::parts::BuildPinball(runtime->world(), nullptr, target + Vec2{0.0f, height}, "Ball.Chrome", c);
        Frames(1);
        auto* body = marble->GetComponent<engine::physics::Rigidbody>();
        body->SetVelocity({0.0f, -std::max(v0, 0.5f)});
        engine::Object* flipper = runtime->world().FindByName("LeftFlipper");
        bool through = false;
        float lastSide = 1.0f;
        auto alive = marble->Ref();  // the drain may take it
        for (int step = 0; step < lead + 40 && alive; ++step) {
            if (step == lead - arrival) Key(Key::Left, true);
            Frames(1);
            if (!alive) break;
            // The marble in the flipper's own frame: x along it, y across it.
            Vec2 d = marble->transform().position().xy() - flipper->transform().position().xy();
            float a = flipper->transform().rotation() * 3.14159265f / 180.0f;
            float x = d.x * std::cos(a) + d.y * std::sin(a);
            float y = -d.x * std::sin(a) + d.y * std::cos(a);
            if (lastSide > 0.0f && y < 0.0f && x > -0.02f && x < t::FLIPPER_LENGTH) through = true;
            lastSide = y;
        }
        Key(Key::Left, false);
        return through;
    }

    // A breakout marble falling onto the paddle while it slides: true when it got below the
    // paddle within the paddle's width instead of turning.
    bool PaddlePassThrough(float speed, float place, int arrival) {
        TearDown();
        SetUp();
        breakout::BuildBreakoutScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        OneStepPerFrame();
        auto* c = dynamic_cast<breakout::MiniGame003Controller*>(State().levelController.get());
        breakout::Paddle* paddle = c->paddle();
        paddle->controllable = false;
        namespace t = breakout::tuning;
        c->PutBallInPlay();
        breakout::BreakoutBall* ball = c->currentBall();
        Frames(1);
        const float dt = 0.02f;
        const int lead = Lead(speed);
        const float paddleSpeed = 3.0f;
        // Where the paddle will be on arrival: it starts sliding right `arrival` steps early.
        float arriveX = -0.6f + paddleSpeed * dt * static_cast<float>(std::clamp(arrival, 0, lead));
        float x = arriveX + (place - 0.5f) * t::PADDLE_SIZE.x;
        paddle->SetTargetX(-0.6f);
        Frames(2);
        ball->PlaceAt({x, t::PADDLE_Y + t::PADDLE_SIZE.y * 0.5f + t::BALL_BOX.y * 0.5f +
                              speed * dt * (static_cast<float>(lead) + 0.4f)});
        ball->velocity = {0.0f, -speed};
        bool through = false;
        float lastY = ball->GetNewPosition().y;
        auto alive = ball->Ref<breakout::BreakoutBall>();  // the drain may take it
        for (int step = 0; step < lead + 20 && alive; ++step) {
            if (step >= lead - arrival) paddle->SetTargetX(paddle->GetTargetX() + paddleSpeed * dt);
            Frames(1);
            if (!alive) break;
            // Through: from above the paddle's top to below its bottom in one step, over it,
            // and still falling.
            Vec2 b = ball->GetNewPosition();
            Vec2 p = paddle->transform().position().xy();
            float top = p.y + t::PADDLE_SIZE.y * 0.5f + t::BALL_BOX.y * 0.5f;
            float bottom = p.y - t::PADDLE_SIZE.y * 0.5f - t::BALL_BOX.y * 0.5f;
            bool over = std::abs(b.x - p.x) < (t::PADDLE_SIZE.x + t::BALL_BOX.x) * 0.5f;
            if (lastY > top && b.y < bottom && over && ball->velocity.y < 0.0f) through = true;
            lastY = b.y;
        }
        return through;
    }

    template <class F>
    int Table(const char* title, F&& passThrough) {
        std::printf("%s: pass-throughs of %zu places, by speed (units/s) and arrival (steps after it starts moving)\n",
                    title, std::size(PLACES));
        std::printf("%8s", "speed");
        for (int arrival : ARRIVALS) std::printf(" %6d", arrival);
        std::printf("\n");
        int total = 0;
        for (float speed : SPEEDS) {
            std::printf("%8.0f", speed);
            for (int arrival : ARRIVALS) {
                int n = 0;
                for (float place : PLACES) n += passThrough(speed, place, arrival) ? 1 : 0;
                std::printf(" %6d", n);
                total += n;
            }
            std::printf("\n");
        }
        return total;
    }
};

TEST_F(Tunnelling, NoMarbleGoesThroughASwingingFlipper) {
    int total = Table("flipper", [&](float s, float p, int a) { return FlipperPassThrough(s, p, a); });
    EXPECT_EQ(total, 0);
}

TEST_F(Tunnelling, NoMarbleGoesThroughAMovingPaddle) {
    int total = Table("paddle", [&](float s, float p, int a) { return PaddlePassThrough(s, p, a); });
    EXPECT_EQ(total, 0);
}

}  // namespace
}  // namespace minigames::test
