#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace minigames::pinball {

// A trigger over a place where a marble could come to rest out of reach: a marble inside it
// is nudged the moment its body falls asleep.
class PinballUnsleepableArea : public engine::Component, public engine::physics::ContactListener {
public:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
};

}  // namespace minigames::pinball
