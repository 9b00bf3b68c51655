#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace presentation {

// Keeps its object upright in the world while its parent turns (a label on a spinning part):
// after every frame its world rotation is set back to `rotationAngles`.
class FreezeRotation : public engine::Component {
public:
    engine::Vec3 rotationAngles{0.0f, 0.0f, 0.0f};

protected:
    void LateUpdate() override { transform().SetEulerAngles(rotationAngles); }
};

}  // namespace presentation
