/*
 * Builds the demo from the part table in the layout header: each entry becomes a child of one root
 * object, and the text of its kind decides which colliders, bodies and scripts it gets. A spawner
 * on that root is added last. Marbles are made separately by CreateMarble, as objects outside that
 * root. PhysicsDemoHash then walks the bodies and the arrival counter to condense the running
 * state into one number for comparing runs.
 */
#include "demo/physics_demo_scene.h"

#include <bit>
#include <cstring>

#include "demo/arrival_counter.h"
#include "demo/marble_spawner.h"
#include "demo/physics_demo_layout.h"
#include "demo/spinner.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace demo {

using engine::Object;
using engine::World;
namespace physics = engine::physics;

namespace {

Object* CreatePart(World& world, Object* parent, const DemoPart& part) {
    Object* o = world.CreateObject(part.kind, parent);
    o->transform().SetPosition({part.position.x, part.position.y, 0.0f});
    o->transform().SetRotation(part.rotation);
    return o;
}

void AddBox(Object& o, engine::Vec2 size) {
    auto* box = o.AddComponent<physics::BoxCollider>();
    box->SetSize(size);
    box->SetFriction(FRAME_FRICTION);
}

// The kind doubles as the object's name. A kind without a branch of its own ends up as a plain box
// with no Rigidbody.
void BuildPart(World& world, Object* root, const DemoPart& part) {
    Object* o = CreatePart(world, root, part);
    // As a string_view, the comparisons below test the text, not a pointer.
    std::string_view kind = part.kind;
    if (kind == "Peg") {
        o->SetTag("Peg");
        auto* circle = o->AddComponent<physics::CircleCollider>();
        // Round parts use only size.x, as the radius.
        circle->SetRadius(part.size.x);
        circle->SetFriction(FRAME_FRICTION);
    } else if (kind == "Rocker") {
        auto* rb = o->AddComponent<physics::Rigidbody>();
        rb->SetAngularDamping(1.0f);
        AddBox(*o, part.size);
        auto* hinge = o->AddComponent<physics::HingeJoint>();
        hinge->SetLimits(-ROCKER_LIMIT, ROCKER_LIMIT);
    } else if (kind == "Spinner") {
        auto* rb = o->AddComponent<physics::Rigidbody>();
        // Kinematic, so marbles cannot push it off its course; Spinner alone sets its angle.
        rb->SetBodyType(physics::BodyType::Kinematic);
        AddBox(*o, part.size);
        // The cross's second arm is a child turned a quarter: one body, two shapes.
        Object* arm = world.CreateObject("SpinnerArm", o);
        arm->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        AddBox(*arm, part.size);
        o->AddComponent<Spinner>()->degreesPerSecond = SPINNER_DEGREES_PER_SECOND;
    } else if (kind == "CupSensor") {
        auto* box = o->AddComponent<physics::BoxCollider>();
        box->SetSize(part.size);
        // A trigger reports marbles without blocking them, so they fall on into the cup.
        box->SetTrigger(true);
        o->AddComponent<ArrivalCounter>();
    } else {
        if (kind == "CupWall") o->SetTag("Cup");
        AddBox(*o, part.size);
    }
}

// Feeds the four bytes in lowest first, whatever the machine's byte order: 0x01020304 goes in as
// 04, 03, 02, 01.
void Mix(std::uint64_t& h, std::uint32_t bits) {
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xFFu;
        h *= 0x100000001b3ULL;  // FNV-1a
    }
}

}  // namespace

void RegisterPhysicsDemo(engine::SceneManager& scenes) {
    scenes.Register(PHYSICS_DEMO_SCENE, [](World& world) { BuildPhysicsDemo(world); });
}

void BuildPhysicsDemo(World& world) {
    physics::PhysicsWorld::Of(world.runtime());
    Object* root = world.CreateObject("PhysicsDemo");
    // Table order becomes hierarchy order, which the hash follows, so reordering parts changes the
    // hash.
    for (const DemoPart& part : PhysicsDemoParts()) BuildPart(world, root, part);
    root->AddComponent<MarbleSpawner>();
}

Object* CreateMarble(World& world, engine::Vec2 position, float radius) {
    Object* marble = world.CreateObject("Marble");
    marble->SetTag("Ball");
    marble->transform().SetPosition({position.x, position.y, 0.0f});
    marble->AddComponent<physics::Rigidbody>();
    auto* circle = marble->AddComponent<physics::CircleCollider>();
    circle->SetRadius(radius);
    circle->SetFriction(MARBLE_FRICTION);
    circle->SetRestitution(MARBLE_RESTITUTION);
    circle->SetDensity(MARBLE_DENSITY);
    return marble;
}

std::uint64_t PhysicsDemoHash(World& world) {
    // The FNV-1a starting value, returned as it is when the world has no bodies and no counter.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (physics::Rigidbody* rb : world.FindObjectsOfType<physics::Rigidbody>()) {
        // The body as Box2D has it and the transform the game sees.
        engine::Vec2 p = rb->position();
        engine::Vec3 t = rb->transform().position();
        // Exact bits are mixed with no tolerance, so even 0.0 and -0.0 give different hashes.
        for (float v : {p.x, p.y, rb->rotation(), t.x, t.y, rb->transform().rotation()}) {
            Mix(h, std::bit_cast<std::uint32_t>(v));
        }
    }
    // Zero arrivals still alter the hash, because each zero byte multiplies it; a world without a
    // counter skips that.
    if (auto* cup = world.FindObjectOfType<ArrivalCounter>()) {
        Mix(h, static_cast<std::uint32_t>(cup->arrivals()));
    }
    return h;
}

}  // namespace demo
