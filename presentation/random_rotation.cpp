#include "presentation/random_rotation.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace presentation {

void RandomRotation::Update() {
    eulerAngles = transform().localEulerAngles();
    // Value() is in [0, 1]; 360 itself is the same angle as 0.
    float angle = runtime().random().Value() * 360.0f;
    eulerAngles.z = angle >= 360.0f ? 0.0f : angle;
    transform().SetLocalEulerAngles(eulerAngles);
}

}  // namespace presentation
