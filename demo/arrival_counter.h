#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace demo {

// The demo cup's sensor: counts every marble (an object tagged "Ball") that enters it and
// removes the marble, as a level's cup takes a marble out of play.
class ArrivalCounter : public engine::Component, public engine::physics::ContactListener {
  public:
    int arrivals() const { return arrivals_; }

    void OnTriggerEnter(engine::physics::Collider& other) override;

  private:
    int arrivals_ = 0;
};

}  // namespace demo
