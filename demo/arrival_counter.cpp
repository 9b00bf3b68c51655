/*
 * Counts and removes the marbles that enter a trigger.
 */
#include "demo/arrival_counter.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace demo {

void ArrivalCounter::OnTriggerEnter(engine::physics::Collider& other) {
    engine::Object& marble = other.object();
    // The destroyed check keeps a second contact from counting the same marble twice.
    if (!marble.CompareTag("Ball") || marble.isDestroyed()) return;
    ++arrivals_;
    marble.Destroy();
}

}  // namespace demo
