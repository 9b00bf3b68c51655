#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::physics {
class Rigidbody;
}

namespace minigames::pinball {

class MiniGame008Controller;

// The plunger: a touch that begins on its area pulls it down as far as the finger goes (up to
// `maxMovementInY`); letting go returns it to rest in one physics move, which strikes the
// marble resting on it: the further the pull, the harder the strike. Space held pulls it down
// steadily and fires on release.
class PinballGrabber : public engine::Component {
public:
    // Configured: the world box a pull may start in, the plunger's body and its pull length.
    engine::Vec2 touchStartAreaCentre;
    engine::Vec2 touchStartAreaSize{0.5f, 1.0f};
    engine::physics::Rigidbody* body = nullptr;
    float maxMovementInY = 0.14f;
    float keyPullSeconds = 0.6f;
    MiniGame008Controller* levelController = nullptr;

    bool TouchStartAreaContains(engine::Vec2 world) const;
    bool IsDragging() const { return dragging_; }
    // How far it is pulled now, 0..maxMovementInY.
    float Pull() const { return restPosition_.y - newPosition_.y; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Release();

    bool dragging_ = false;
    bool keyDragging_ = false;
    int fingerId_ = -1;
    float pointerY_ = 0.0f;
    float startDragY_ = 0.0f;
    engine::Vec2 restPosition_;
    engine::Vec2 objectStartPosition_;
    engine::Vec2 newPosition_;
};

}  // namespace minigames::pinball
