// The screen areas, the camera (sizing and following the marbles), stereo positions, the
// marble list and the touch operations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/global_state.h"
#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "level/ball.h"
#include "level/level_state.h"
#include "level/selector.h"

namespace level {

using app::GlobalState;

namespace {

float ScreenWidth() {
    return static_cast<float>(engine::platform::CurrentScreen().width);
}
float ScreenHeight() {
    return static_cast<float>(engine::platform::CurrentScreen().height);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Touch 0 of the current level's input. Null when there is no level state or no input, which the
// touch queries below read as no touch.
const engine::input::Touch* FirstTouch() {
    LevelState* state = LevelState::GetCurrentLevelState();
    if (!state) return nullptr;
    auto* input = engine::input::Input::Of(state->runtime());
    return input ? input->GetTouch(0) : nullptr;
}

}  // namespace

// ---- screen areas -----------------------------------------------------------------------

void LevelState::SetScreenAreaPercentages() {
    float s = GlobalState::GetUIScalePct();
    float h = GlobalState::instance ? static_cast<float>(GlobalState::instance->GetTopSpaceHeight())
                                    : 0.0f;
    // The spacer and the container are set first, because the top bar's share below is worked out
    // from the container's position.
    levelUI->SetTopSpacerHeight(h);
    levelUI->SetNavBarContainerAnchoredY(-h);
    // A container shifted down has a negative y, so subtracting it adds the shift: height 200,
    // container at -100 and bar at 0 make 300 units, which the UI scale and the screen height turn
    // into a fraction.
    uiTopNavBarScreenPct_ = s *
                            (levelUI->GetNavBarHeight() - (levelUI->GetNavBarContainerAnchoredY() +
                                                           levelUI->GetNavBarAnchoredY())) /
                            ScreenHeight();
    uiBottomNavBarScreenPct_ = s * 275.0f / ScreenHeight();
}

float LevelState::GetUIBottomNavBarScreenPct() const {
    return createBottomNavBarSpace ? uiBottomNavBarScreenPct_ : 0.0f;
}

float LevelState::GetBottomSafeAreaMarginScreenPct() const {
    GlobalState* g = GlobalState::instance;
    return g ? g->GetBottomSafeAreaMarginInScreenPixels() / ScreenHeight() : 0.0f;
}

// The share of the screen height left for the board. UpdateCamera and FollowBalls divide by it, so
// the bars and margins together must stay below 1.
float LevelState::GetPlayableScreenPct() const {
    return 1.0f - uiHeaderScreenPct - uiTopNavBarScreenPct_ - GetUIBottomNavBarScreenPct() -
           GetBottomSafeAreaMarginScreenPct();
}

// ---- camera -----------------------------------------------------------------------------

void LevelState::UpdateCamera() {
    if (!mainCamera_ || !minimumArea) return;
    float p = GetPlayableScreenPct();
    engine::Vec3 area = minimumArea->transform().position();
    engine::Vec3 areaSize = minimumArea->transform().localScale();
    // An orthographic size is half the view's height, hence the 0.5. On a 1000 x 2000 screen an
    // area 6 wide needs size 6; an area 8 high in a playable share of 0.8 needs size 5. The larger
    // one is taken so that both directions fit.
    float sizeForWidth = areaSize.x / (ScreenWidth() / ScreenHeight()) * 0.5f;
    float sizeForHeight = areaSize.y / p * 0.5f;
    float size = std::max(sizeForWidth, sizeForHeight);
    mainCamera_->SetOrthographicSize(size);
    engine::Vec3 cameraPosition = mainCamera_->transform().position();
    // Puts the area's centre in the middle of the playable strip, not of the whole screen. With
    // size 6, a playable share of 0.8 and 0.15 taken at the top, the camera sits 12 * 0.05 = 0.6
    // above the area.
    float y = area.y + 2.0f * size * (p * 0.5f + uiHeaderScreenPct + uiTopNavBarScreenPct_ - 0.5f);
    mainCamera_->transform().SetPosition({area.x, y, cameraPosition.z});
    // Grows with the view, from 0.4 at size 3 and below to 1 at about 7.5 and above.
    levelUI->snapToRadius = std::clamp(size * 0.13333334f, 0.4f, 1.0f);
}

void LevelState::UpdateSelectorSize() {
    if (!levelUI->selector || !mainCamera_) return;
    // t goes from 0 at camera size 2.5 to 1 at size 5, so the selector shrinks as the view widens;
    // at 3.75 its scale is 0.875.
    float t = std::clamp((mainCamera_->orthographicSize() - 2.5f) / 2.5f, 0.0f, 1.0f);
    float scale = Lerp(1.1f, 0.65f, t);
    levelUI->selector->transform().SetLocalScale({scale, scale, 1.0f});
}

void LevelState::FollowBalls() {
    if (!mainCamera_) return;
    engine::Rect r = GetBallRect();
    float p = GetPlayableScreenPct();
    float a = ScreenHeight() / ScreenWidth();
    // The rectangle spans the balls' centres only, so the added 0.5 keeps a margin around them. A
    // single ball gives a rectangle without size, and the minimum camera size then sets the floor.
    float wanted = std::max(r.width * a * 0.5f, r.height * 0.5f / p) + 0.5f;
    wanted = std::clamp(wanted, minCameraSize, 100.0f);
    engine::Vec3 current = mainCamera_->transform().position();
    engine::Vec2 centre = r.center();
    targetCameraPosition_ = {centre.x, centre.y, current.z};
    // Frame-rate independent: after one second a quarter of the distance remains.
    float keep = std::pow(0.25f, runtime().time().deltaTime());
    // The target is the first argument because keep is the share of the old value that remains:
    // half a second gives 0.5, and a zero time step gives 1, which moves nothing.
    mainCamera_->SetOrthographicSize(Lerp(wanted, mainCamera_->orthographicSize(), keep));
    mainCamera_->transform().SetPosition(engine::Vec3::Lerp(targetCameraPosition_, current, keep));
}

// ---- presentation -----------------------------------------------------------------------

float LevelState::GetStereoPan(const engine::Transform& transform) const {
    // Without a camera the sound stays centred; otherwise the view's left edge gives -0.8, its
    // middle 0 and its right edge 0.8.
    if (!mainCamera_) return 0.0f;
    float x = mainCamera_->WorldToViewportPoint(transform.position().xy()).x;
    return app::Utilities::MapFloat(x, 0.0f, 1.0f, -0.8f, 0.8f);
}

const std::vector<engine::WeakRef<Ball>>& LevelState::GetBalls() {
    // Built once, on the first call, so a ball added to haltedObjects afterwards is not in the
    // list. The references are weak, and users must test each one.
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
    // With no live ball the bounds still hold their extreme starting values, so an empty rectangle
    // is answered instead.
    ballRect_ = any ? engine::Rect{minX, minY, maxX - minX, maxY - minY} : engine::Rect{};
    return ballRect_;
}

// ---- touch ------------------------------------------------------------------------------

bool LevelState::TouchBegan() {
    const engine::input::Touch* t = FirstTouch();
    return t && t->phase == engine::input::TouchPhase::Began;
}

bool LevelState::TouchMoved() {
    const engine::input::Touch* t = FirstTouch();
    return t && t->phase == engine::input::TouchPhase::Moved;
}

bool LevelState::TouchEnded() {
    const engine::input::Touch* t = FirstTouch();
    return t && t->ended();
}

bool LevelState::PointerOverUIObject() {
    const engine::input::Touch* t = FirstTouch();
    LevelState* state = currentLevelState_;
    // The UI is asked by finger id, so without a touch the answer is false even when a mouse
    // position is known.
    if (!t || !state) return false;
    auto* ui = engine::ui::UiSystem::Of(state->runtime());
    return ui && ui->events().IsPointerOverUI(t->fingerId);
}

bool LevelState::GetPointerScreenPosition(engine::Vec2& out) {
    // A touch goes before the mouse position. When neither exists, out is left unchanged, so
    // callers must check the result.
    if (const engine::input::Touch* t = FirstTouch()) {
        out = t->position;
        return true;
    }
    LevelState* state = currentLevelState_;
    auto* input = state ? engine::input::Input::Of(state->runtime()) : nullptr;
    if (input && input->mousePosition()) {
        out = *input->mousePosition();
        return true;
    }
    return false;
}

}  // namespace level
