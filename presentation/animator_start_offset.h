#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace presentation {

// Starts the object's looping animation part-way through its cycle, so a row of identical
// animated things does not move in step: sets the animator's float "startOffset" when the
// scene starts (the state reads it as its cycle offset). No animator: nothing happens.
class AnimatorStartOffset : public engine::Component {
public:
    static constexpr const char* PARAMETER = "startOffset";
    float startOffset = 0.0f;

protected:
    void Start() override {
        if (auto* animator = GetComponent<engine::anim::Animator>())
            animator->SetFloat(PARAMETER, startOffset);
    }
};

}  // namespace presentation
