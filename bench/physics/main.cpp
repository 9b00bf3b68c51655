// The physics demo run headless for 30 simulated seconds, against raw Box2D stepping the same
// bodies in the same process: what the game layer (components, transform sync, contact
// events, the frame loop) costs on top of Box2D itself. Prints figures; judges nothing.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "demo/arrival_counter.h"
#include "demo/physics_demo_layout.h"
#include "demo/physics_demo_scene.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int SECONDS = 30;
constexpr int FPS = 60;
constexpr int RUNS = 15;
constexpr std::uint64_t SEED = 1;
constexpr float STEP = engine::Time::FIXED_DELTA_TIME;
constexpr int STEPS = static_cast<int>(SECONDS / 0.02 + 0.5);

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct GameRun {
    double ms = 0;
    int arrivals = 0;
    long steps = 0;
    std::uint64_t hash = 0;
};

std::unique_ptr<engine::Runtime> NewDemoRuntime() {
    auto runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{true, SEED, -1});
    runtime->AddSystem(std::make_unique<engine::physics::PhysicsWorld>());
    demo::RegisterPhysicsDemo(runtime->scenes());
    return runtime;
}

// The real thing: 30 s of frames through the runtime, timed from the scene built (the raw
// side's copy of the built scene is not timed either).
GameRun RunGame() {
    auto runtime = NewDemoRuntime();
    runtime->scenes().LoadSceneAsync(demo::PHYSICS_DEMO_SCENE);
    runtime->StepFrames(1);
    auto start = Clock::now();
    runtime->StepFrames(static_cast<long>(SECONDS) * FPS);
    GameRun r;
    r.ms = Ms(Clock::now() - start);
    r.arrivals = runtime->world().FindObjectOfType<demo::ArrivalCounter>()->arrivals();
    r.steps = engine::physics::PhysicsWorld::Of(*runtime).stepCount();
    r.hash = demo::PhysicsDemoHash(runtime->world());
    return r;
}

// --- Raw Box2D --------------------------------------------------------------------------

constexpr std::uintptr_t SENSOR_TAG = 1;

// What the game must do at the least for its contact events: every contact that starts or
// stops touching is recorded during the step, and the events are looked at after it (the
// game's listeners hear Enter and Exit of any pair, even ones that find a listener only while
// they touch). Here, as in the demo, only marbles entering the cup's sensor are acted on: they
// are removed after the step.
class CupListener : public b2ContactListener {
  public:
    struct Event {
        b2Fixture* a;
        b2Fixture* b;
        bool begin;
    };
    std::vector<Event> events;  // this step's, in Box2D's order
    std::vector<b2Body*> arrived;

    void BeginContact(b2Contact* c) override {
        events.push_back({c->GetFixtureA(), c->GetFixtureB(), true});
    }
    void EndContact(b2Contact* c) override {
        events.push_back({c->GetFixtureA(), c->GetFixtureB(), false});
    }
    // The marbles that entered the sensor this step, each once.
    void Settle() {
        arrived.clear();
        for (const Event& e : events) {
            if (!e.begin) continue;
            b2Fixture* marble = nullptr;
            if (e.a->GetUserData().pointer == SENSOR_TAG) marble = e.b;
            if (e.b->GetUserData().pointer == SENSOR_TAG) marble = e.a;
            if (!marble || marble->GetBody()->GetType() != b2_dynamicBody) continue;
            b2Body* body = marble->GetBody();
            if (std::find(arrived.begin(), arrived.end(), body) == arrived.end()) {
                arrived.push_back(body);
            }
        }
        events.clear();
    }
};

struct RawWorld {
    std::unique_ptr<b2World> world;
    b2Body* spinner = nullptr;
    std::unique_ptr<CupListener> cup = std::make_unique<CupListener>();
};

// A copy of the game's Box2D world as the demo scene built it: same bodies in the same order,
// same fixtures, masses and joints.
RawWorld CloneBuiltScene() {
    auto runtime = NewDemoRuntime();
    runtime->scenes().LoadSceneAsync(demo::PHYSICS_DEMO_SCENE);
    runtime->StepFrames(1);  // built at the end of the frame, before any physics step
    b2World& src = engine::physics::PhysicsWorld::Of(*runtime).box2dWorld();

    RawWorld raw;
    raw.world = std::make_unique<b2World>(src.GetGravity());
    raw.world->SetContactListener(raw.cup.get());
    std::vector<b2Body*> bodies;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::reverse(bodies.begin(), bodies.end());  // Box2D lists the newest first
    std::map<const b2Body*, b2Body*> copies;
    for (b2Body* b : bodies) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.bullet = b->IsBullet();
        def.fixedRotation = b->IsFixedRotation();
        def.allowSleep = b->IsSleepingAllowed();
        def.enabled = b->IsEnabled();
        b2Body* copy = raw.world->CreateBody(&def);
        copies[b] = copy;
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        std::reverse(fixtures.begin(), fixtures.end());
        for (b2Fixture* f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = f->IsSensor() ? SENSOR_TAG : 0;
            copy->CreateFixture(&fd);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            copy->SetMassData(&md);
        }
        if (b->GetType() == b2_kinematicBody) raw.spinner = copy;
    }
    for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint) continue;
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = copies[r->GetBodyA()];
        def.bodyB = copies[r->GetBodyB()];
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        def.collideConnected = r->GetCollideConnected();
        raw.world->CreateJoint(&def);
    }
    return raw;
}

b2Body* RawMarble(b2World& world, b2Vec2 at, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.angularDamping = 0.05f;  // the Rigidbody default
    b2Body* b = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.friction = demo::MARBLE_FRICTION;
    fd.restitution = demo::MARBLE_RESTITUTION;
    fd.density = demo::MARBLE_DENSITY;
    b->CreateFixture(&fd);
    return b;
}

// The same 30 s by hand: marbles dropped on the same schedule from the same random draws,
// the spinner turned at its speed, arrivals removed after each step.
double RunRaw(int& arrivals) {
    RawWorld raw = CloneBuiltScene();
    auto start = Clock::now();
    engine::Random random(SEED);
    int spawned = 0;
    arrivals = 0;
    float spinnerSpeed = demo::SPINNER_DEGREES_PER_SECOND * engine::DEG_TO_RAD;
    for (int step = 0; step < STEPS; ++step) {
        if (spawned < demo::MARBLE_COUNT && step % demo::MARBLE_SPAWN_STEPS == 0) {
            const engine::Rect& area = demo::MARBLE_SPAWN_AREA;
            float x = random.Range(area.x, area.xMax());
            float y = random.Range(area.y, area.yMax());
            float radius = random.Range(demo::MARBLE_MIN_RADIUS, demo::MARBLE_MAX_RADIUS);
            RawMarble(*raw.world, {x, y}, radius);
            ++spawned;
        }
        if (raw.spinner) raw.spinner->SetAngularVelocity(spinnerSpeed);
        raw.world->Step(STEP, 8, 3);
        raw.cup->Settle();
        for (b2Body* b : raw.cup->arrived) raw.world->DestroyBody(b);
        arrivals += static_cast<int>(raw.cup->arrived.size());
    }
    return Ms(Clock::now() - start);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    std::vector<double> game, raw;
    GameRun last{};
    int rawArrivals = 0;
    bool stable = true;
    RunGame();  // warm caches and allocators
    for (int i = 0; i < RUNS; ++i) {
        GameRun g = RunGame();
        if (i > 0 && g.hash != last.hash) stable = false;
        last = g;
        game.push_back(g.ms);
        raw.push_back(RunRaw(rawArrivals));
    }
    double g = Median(game), r = Median(raw);
    std::printf("physics demo, %d simulated seconds (%ld physics steps, %d marbles), %d runs\n",
                SECONDS, last.steps, demo::MARBLE_COUNT, RUNS);
    std::printf(
        "  game layer (runtime frames):  %8.2f ms per run (median; min %.2f)  %.1f us/step\n", g,
        *std::min_element(game.begin(), game.end()), 1000.0 * g / STEPS);
    std::printf(
        "  raw Box2D, same bodies:       %8.2f ms per run (median; min %.2f)  %.1f us/step\n", r,
        *std::min_element(raw.begin(), raw.end()), 1000.0 * r / STEPS);
    std::printf("  ratio game / raw:             %8.2f\n", g / r);
    // The fastest of each side: on a shared machine the least disturbed run of each.
    double gMin = *std::min_element(game.begin(), game.end());
    double rMin = *std::min_element(raw.begin(), raw.end());
    std::printf("GOAL physics demo, game layer vs raw Box2D (fastest runs): %.2fx (goal <= 1.1x)\n",
                gMin / rMin);
    std::printf("  arrivals: game %d, raw %d; game runs identical: %s (hash %016llx)\n",
                last.arrivals, rawArrivals, stable ? "yes" : "NO",
                static_cast<unsigned long long>(last.hash));
    return 0;
}
