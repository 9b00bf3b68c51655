#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace level {

// The trigger inside a cup. Any marble that enters sinks (hidden, with the sink sound), running
// or not; only a marble of the cup's colour is reported, and the level state counts it only
// within a run.
class Goal : public engine::Component, public engine::physics::ContactListener {
public:
    std::string expectedColor = "Yellow";

    void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace level
