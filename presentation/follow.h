#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace presentation {

// Puts its object at the leader's world position when the scene starts and after every frame
// (a glow that tracks a marble without being its child). A leader that is gone leaves the
// object where it last was.
class Follow : public engine::Component {
public:
    engine::WeakRef<engine::Object> leader;

    void SetLeader(engine::Object* object);

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace presentation
