#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "level/rules/level_view.h"

namespace level {

class LevelState;

// The level's camera work: the share of the screen the bars take, the camera fitted to the
// level's minimum area between them, the selector scaled to the camera, and the follow of
// the marbles during a run. Sits beside the level state, which calls it as its LevelView.
class LevelCamera : public engine::Component, public LevelView {
public:
    void FrameLevel() override;
    void FrameMachine() override { UpdateCamera(); }
    void FollowBalls() override;

    void SetScreenAreaPercentages();
    void UpdateCamera();
    void UpdateSelectorSize();
    // Fractions of the screen height.
    float GetUITopNavBarScreenPct() const { return uiTopNavBarScreenPct_; }
    float GetUIBottomNavBarScreenPct() const;
    float GetBottomSafeAreaMarginScreenPct() const;
    // The fraction of the screen height between the bars.
    float GetPlayableScreenPct() const;
    engine::Vec3 GetTargetCameraPosition() const { return targetCameraPosition_; }

private:
    LevelState* State() const;

    float uiTopNavBarScreenPct_ = 0.0f;
    float uiBottomNavBarScreenPct_ = 0.0f;
    engine::Vec3 targetCameraPosition_{};
};

}  // namespace level
