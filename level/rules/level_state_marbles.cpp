// Stereo positions and the marble list.
#include <algorithm>
#include <limits>

#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "level/parts/ball.h"
#include "level/rules/level_state.h"

namespace level {

// ---- presentation -----------------------------------------------------------------------

float LevelState::GetStereoPan(const engine::Transform& transform) const {
    // Without a camera the sound is centred.
    if (!mainCamera_) return 0.0f;
    float x = mainCamera_->WorldToViewportPoint(transform.position().xy()).x;
    // Viewport x runs from 0 at the left edge to 1 at the right, giving -0.8 and 0.8, so a sound
    // at either edge is still heard a little on the other side.
    return app::Utilities::MapFloat(x, 0.0f, 1.0f, -0.8f, 0.8f);
}

const std::vector<engine::WeakRef<Ball>>& LevelState::GetBalls() {
    // The scan runs once, on the first call, so the marbles must already be in haltedObjects by
    // then. The references are weak, and callers must skip those that have gone null.
    if (!ballsBuilt_) {
        ballsBuilt_ = true;
        for (auto& ref : haltedObjects) {
            if (auto* ball = dynamic_cast<Ball*>(ref.get())) balls_.push_back(ball->Ref<Ball>());
        }
    }
    return balls_;
}

engine::Rect LevelState::GetBallRect() {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // Starts from lowest() because min() for a float is the smallest positive value, which would
    // be wrong for marbles at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (auto& ref : GetBalls()) {
        Ball* ball = ref.get();
        if (!ball) continue;
        engine::Vec3 p = ball->transform().position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        any = true;
    }
    // Bounds the marble centres, not their edges: centres at (1, 2) and (4, 6) give a corner of
    // (1, 2), width 3 and height 4. A lone marble gives zero size, and no live marbles give a
    // default rectangle.
    ballRect_ = any ? engine::Rect{minX, minY, maxX - minX, maxY - minY} : engine::Rect{};
    return ballRect_;
}

}  // namespace level
