#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace level {

// The region below the screen: every marble that falls into it is reported to the level
// state (which hands it to a minigame's rules object).
class OffScreen : public engine::Component, public engine::physics::ContactListener {
public:
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace level
