#include "level/parts/platform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/ball.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"
#include "level/parts/tuning.h"

namespace level {

namespace {

// Moves shorter than this are not made: the platform has arrived.
constexpr float MIN_MOVE = 1e-5f;
// Halvings of a blocked step when finding how far the platform can still go: 1/1024 of a step.
constexpr int SEARCH_HALVINGS = 10;

}  // namespace

void Platform::Start() {
    HaltedObject::Start();
    activated_ = false;
    blocked_ = false;
    flush_ = false;
    newPosition_ = {};
}

void Platform::Activate() {
    if (!activated_) {
        LevelEvents* state = LevelEvents::Of(runtime());
        PlaySoundEffect("platformMove", 1.0f, RandomPitch(runtime()),
                        state ? state->GetStereoPan(transform()) : 0.0f);
    }
    activated_ = true;
}

void Platform::ResetPosition() {
    activated_ = false;
    blocked_ = false;
    flush_ = false;
    HaltedObject::ResetPosition();
}

void Platform::FixedUpdate() {
    if (!activated_ || !body) return;
    engine::Vec2 p = body->position();
    float travelled = moveRight ? p.x - startX : startX - p.x;
    float wanted = std::min(frameMovementX, totalMovementX - travelled);
    if (wanted < MIN_MOVE) return;  // arrived
    float step = FreeTravel(wanted);
    if (step < wanted) blocked_ = true;
    flush_ = step < MIN_MOVE;
    if (flush_) return;
    newPosition_ = {p.x + (moveRight ? step : -step), p.y, 0.0f};
    body->MovePosition(newPosition_.xy());
}

float Platform::FreeTravel(float wanted) {
    if (!objectCollider) return 0.0f;
    engine::Rect bounds = objectCollider->bounds();
    if (!PathBlocked(bounds, wanted)) return wanted;
    if (flush_) return 0.0f;
    float free = 0.0f;
    float blocked = wanted;
    for (int i = 0; i < SEARCH_HALVINGS; ++i) {
        float mid = (free + blocked) * 0.5f;
        (PathBlocked(bounds, mid) ? blocked : free) = mid;
    }
    return free;
}

bool Platform::PathBlocked(const engine::Rect& bounds, float distance) {
    // The whole platform where the move would take it, less a skin above and below: what
    // merely touches its faces (a cup rim it rests on, a marble riding it) is not in its way,
    // and a platform built into the machine does not move at all rather than pass through it.
    engine::Vec2 center = bounds.center() + engine::Vec2{moveRight ? distance : -distance, 0.0f};
    engine::Vec2 size{bounds.width, bounds.height - 2.0f * tuning::SKIN};
    auto& physics = engine::physics::PhysicsWorld::Of(runtime());
    for (engine::physics::Collider* c : physics.OverlapBoxAll(center, size, 0.0f)) {
        if (c->isTrigger() || (body && c->attachedRigidbody() == body)) continue;
        if (c->object().GetComponentInParent<Ball>()) continue;  // pushed along
        return true;
    }
    return false;
}

}  // namespace level
