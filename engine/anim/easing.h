#pragma once

namespace engine::anim {

// Shapes of motion over a tween's time. Every ease maps 0 to 0 and 1 to 1; BackOut and
// ElasticOut overshoot past 1 on the way.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    InOutSine,
};

// The eased fraction for t in 0..1 (t outside is clamped).
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine::anim
