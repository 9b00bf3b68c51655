/*
 * Gives physics tests a small world to build in and a way to see which events it delivers. A test
 * creates objects with Ball and Block, adds a Recorder to those it wants to watch, advances time
 * with Steps and then reads the recorder's counts, log and last collisions. Handlers run while the
 * engine delivers events, so a hook set on a Recorder acts in the middle of that delivery. Each
 * test gets its own runtime, so nothing carries over between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace engine::physics::testing {

// Counts every event its object hears and remembers the last collision of each kind. Hooks
// let a test act inside a handler.
class Recorder : public Component, public ContactListener {
  public:
    // Nothing resets these counts, so a test that wants the events of a later phase compares with
    // a value it saved earlier.
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    Collision lastEnter, lastStay, lastExit;
    // Trigger events are logged as "tenter:" and "texit:". Stays are left out, as they would add
    // an entry every step.
    std::vector<std::string> log;  // "enter:Other", "exit:Other", ...
    std::function<void(Collider&)> onTriggerEnter;
    std::function<void(const Collision&)> onCollisionEnter;

    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        lastEnter = c;
        log.push_back("enter:" + c.otherObject().name());
        // The hook comes last, after the count and the log are updated, because it may destroy
        // this very object. An empty std::function would throw when called, hence the check.
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override {
        ++collisionStay;
        lastStay = c;
    }
    void OnCollisionExit(const Collision& c) override {
        ++collisionExit;
        lastExit = c;
        log.push_back("exit:" + c.otherObject().name());
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnter;
        log.push_back("tenter:" + other.object().name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider& other) override {
        ++triggerExit;
        log.push_back("texit:" + other.object().name());
    }
    int enters() const { return collisionEnter + triggerEnter; }
    int exits() const { return collisionExit + triggerExit; }
};

// Degrees in (-180, 180], as angles are compared in tests.
inline float WrapAngle(float degrees) {
    // std::remainder gives a value from -180 to 180, so 345 becomes -15. Half turns can come out
    // as -180, as 540 does, and the next line turns that into 180.
    float r = std::remainder(degrees, 360.0f);
    return r <= -180.0f ? r + 360.0f : r;
}

// A headless runtime with a physics world; one frame of 0.02 s is one physics step.
class PhysicsTest : public ::testing::Test {
  protected:
    Runtime runtime{Runtime::Options{true, 1, -1}};
    // Must stay below runtime: members are initialised in declaration order, and this one calls
    // into it.
    PhysicsWorld& physics = runtime.AddSystem(std::make_unique<PhysicsWorld>());

    World& world() { return runtime.world(); }
    void Steps(int n) {
        // Tests count on one physics step per call, for instance when they expect ten more Stays
        // after ten steps. Fifty steps make one second.
        for (int i = 0; i < n; ++i) runtime.Step(Time::FIXED_DELTA_TIME);
    }

    Object* Ball(const std::string& name, Vec2 at, float radius = 0.05f) {
        Object* o = world().CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0.0f});
        o->AddComponent<Rigidbody>();
        o->AddComponent<CircleCollider>()->SetRadius(radius);
        return o;
    }
    // A static box without a Rigidbody.
    Object* Block(const std::string& name, Vec2 center, Vec2 size, bool trigger = false) {
        // The size is the full width and height: {2.0, 0.1} at the origin has its top at y = 0.05,
        // so a default Ball rests on it at about y = 0.1.
        Object* o = world().CreateObject(name);
        o->transform().SetPosition({center.x, center.y, 0.0f});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }
};

}  // namespace engine::physics::testing
