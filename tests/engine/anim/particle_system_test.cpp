#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace engine::test {
namespace {

using anim::ParticleSystem;

class ParticleTest : public ::testing::Test {
  protected:
    ParticleTest() {
        runtime.time().SetTargetFrameRate(50);
        render = &runtime.AddSystem(
            std::make_unique<render::RenderSystem>(std::make_unique<render::NullDevice>()));
        Object* cam = runtime.world().CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<render::Camera>()->SetOrthographicSize(2.5f);
    }
    // A one-shot burst: 30 particles at once, 1 s of life, no rate.
    ParticleSystem* Burst(Object** out = nullptr) {
        Object* o = runtime.world().CreateObject("Sparks");
        if (out) *out = o;
        World::ConstructionScope scope(runtime.world());  // settings before it wakes and plays
        auto* p = o->AddComponent<ParticleSystem>();
        p->looping = false;
        p->duration = 0.5f;
        p->rateOverTime = 0.0f;
        p->bursts = {{0.0f, 30, 30, 1, 0.0f}};
        p->startLifetime = 1.0f;
        p->startSpeed = {1.0f, 2.0f};
        return p;
    }
    void Frames(int n) { runtime.StepFrames(n); }

    Runtime runtime;
    render::RenderSystem* render = nullptr;
};

TEST_F(ParticleTest, BurstCountLifetimeAndPlayingState) {
    ParticleSystem* p = Burst();
    Frames(1);
    EXPECT_EQ(p->particleCount(), 30u);
    EXPECT_TRUE(p->isPlaying());
    Frames(20);  // 0.42 s
    EXPECT_EQ(p->particleCount(), 30u);
    EXPECT_TRUE(p->isEmitting());
    Frames(10);  // 0.62 s: the cycle is over, the particles live on
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 30u);
    Frames(25);  // past their 1 s
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->IsAlive());

    // Played again, the burst comes again; a burst with a count range stays inside it.
    p->bursts = {{0.0f, 5, 8, 3, 0.1f}};
    p->Play();
    Frames(15);
    EXPECT_GE(p->particleCount(), 15u);
    EXPECT_LE(p->particleCount(), 24u);
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, ContinuousRateAndMaximum) {
    Object* o = runtime.world().CreateObject("Smoke");
    auto* p = o->AddComponent<ParticleSystem>();  // plays on waking with the defaults
    p->rateOverTime = 20.0f;
    p->startLifetime = 10.0f;
    p->maxParticles = 30;
    Frames(50);  // 1 s
    EXPECT_NEAR(static_cast<double>(p->particleCount()), 20.0, 1.0);
    Frames(100);
    EXPECT_EQ(p->particleCount(), 30u);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive());  // what was emitted lives on
    Frames(10);
    EXPECT_EQ(p->particleCount(), 30u);
}

TEST_F(ParticleTest, PrewarmedSystemStartsFull) {
    Object* o = runtime.world().CreateObject("Smoke");
    ParticleSystem* p = nullptr;
    {
        World::ConstructionScope scope(runtime.world());
        p = o->AddComponent<ParticleSystem>();
        p->duration = 2.0f;
        p->rateOverTime = 10.0f;
        p->startLifetime = 4.0f;
        p->prewarm = true;
    }
    // One 2 s cycle already run: about 20 particles, the oldest nearly 2 s old.
    EXPECT_NEAR(static_cast<double>(p->particleCount()), 20.0, 1.0);
    float oldest = 0.0f;
    for (const auto& part : p->particles()) oldest = std::max(oldest, part.age);
    EXPECT_GT(oldest, 1.8f);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [&](std::uint64_t seed) {
        ParticleSystem* p = Burst();
        p->SetSeed(seed);
        p->Stop(true);
        p->Play();
        Frames(5);
        return p->particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
    }
    EXPECT_NE(a[0].velocity, c[0].velocity);
    for (const auto& part : a) {
        float speed = part.velocity.Length();
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 2.0f + 1e-4f);
    }
}

TEST_F(ParticleTest, GravityWorldAndLocalSpaceAndScale) {
    // A single still particle falls 0.5 × g × t² under a gravity modifier of 1.
    Object* o;
    ParticleSystem* p = Burst(&o);
    p->bursts = {{0.0f, 1, 1, 1, 0.0f}};
    p->startSpeed = 0.0f;
    p->shape = ParticleSystem::Shape::Point;
    p->gravityModifier = 1.0f;
    p->startLifetime = 5.0f;
    Frames(1);  // born
    Frames(50);
    ASSERT_EQ(p->particleCount(), 1u);
    // Stepped in frames of 0.02 s: the sum of the steps, within a frame's worth of 0.5 g t².
    EXPECT_NEAR(p->particles()[0].position.y, -0.5f * 9.81f, 0.2f);

    // World: particles stay where they were born when the system moves; local: they follow.
    for (auto space :
         {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        Object* obj;
        ParticleSystem* s = Burst(&obj);
        s->simulationSpace = space;
        s->startSpeed = 0.0f;
        s->shape = ParticleSystem::Shape::Point;
        obj->transform().SetLocalScale({2, 2, 1});
        s->startSize = 0.1f;
        Frames(1);
        obj->transform().SetLocalPosition({3, 0, 0});
        Frames(1);
        // Drawn where? The quad's centre in world units through the camera (ortho 2.5 on 720 ×
        // 1280: 256 px a unit, world origin at target (360, 640)).
        const auto& items = render->lastDrawList().items();
        const render::DrawItem* drawn = nullptr;
        for (const auto& item : items) {
            if (item.vertices.size() == 30 * 4) drawn = &item;
        }
        ASSERT_NE(drawn, nullptr);
        float cx = (drawn->vertices[0].x + drawn->vertices[2].x) * 0.5f;
        float width = drawn->vertices[1].x - drawn->vertices[0].x;
        EXPECT_NEAR(width, 0.2f * 256.0f, 0.01f);  // size 0.1 scaled by 2 either way
        if (space == ParticleSystem::SimulationSpace::World) {
            EXPECT_NEAR(cx, 360.0f, 0.01f);
        } else {
            EXPECT_NEAR(cx, 360.0f + 3 * 256.0f, 0.01f);
        }
        obj->Destroy();
    }
}

TEST_F(ParticleTest, SizeAndColourOverLifetimeAndOnACanvas) {
    Object* canvasObject = runtime.world().CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->SetSortingLayerName("UI.2");
    canvas->SetSortingOrder(4);
    Object* o;
    ParticleSystem* p = Burst(&o);
    o->SetParent(canvasObject, false);
    p->bursts = {{0.0f, 1, 1, 1, 0.0f}};
    p->startSpeed = 0.0f;
    p->shape = ParticleSystem::Shape::Point;
    p->startSize = 100.0f;  // canvas units
    p->sizeOverLifetime = anim::Curve::Linear(1.0f, 0.0f);
    p->colorOverLifetime =
        anim::ColorCurve::Linear(render::Color::White(), render::Color(1, 1, 1, 0));
    p->sortingOrder = 1;
    Frames(1);
    Frames(25);  // half its life
    const render::DrawItem* drawn = nullptr;
    for (const auto& item : render->lastDrawList().items()) {
        if (item.vertices.size() == 4 && item.texture == render::WHITE_TEXTURE &&
            item.orderInLayer == 5)
            drawn = &item;
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->sortingLayer, render->sortingLayers().Value("UI.2"));
    // Half of 100 canvas units at 0.5 px a unit, centred on the screen.
    EXPECT_NEAR(drawn->vertices[1].x - drawn->vertices[0].x, 25.0f, 0.6f);
    EXPECT_NEAR((drawn->vertices[0].x + drawn->vertices[1].x) * 0.5f, 360.0f, 0.01f);
    EXPECT_NEAR(drawn->vertices[0].color.a, 0.5f, 0.03f);
}

}  // namespace
}  // namespace engine::test
