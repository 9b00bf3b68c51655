#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace presentation {

// Puts the loading indicator's turning dots out of step with each other: sets the animator's
// float "offset" when the scene starts. No animator: nothing happens.
class LoadingIconImage : public engine::Component {
public:
    static constexpr const char* PARAMETER = "offset";
    float offset = 0.0f;

protected:
    void Start() override {
        if (auto* animator = GetComponent<engine::anim::Animator>())
            animator->SetFloat(PARAMETER, offset);
    }
};

}  // namespace presentation
