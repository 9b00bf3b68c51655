/*
 * Turns the bar heights into fractions of the screen height, sizes the orthographic camera so the
 * minimum area fits the strip left between them, then scales the selector from that camera size.
 * FrameLevel runs these steps in that order because each reads what the one before it stored;
 * UpdateCamera alone reuses the fractions already stored. FollowBalls sizes from the same playable
 * fraction but eases towards the rectangle of the balls. The level state is looked up on each
 * call, and without it the camera is left as it was.
 */
#include "level/screen/level_camera.h"

#include <algorithm>
#include <cmath>

#include "app/device_watch.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"

namespace level {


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

}  // namespace

LevelState* LevelCamera::State() const {
    return LevelState::Of(runtime());
}

void LevelCamera::FrameLevel() {
    SetScreenAreaPercentages();
    UpdateCamera();
    UpdateSelectorSize();
}

// ---- screen areas -----------------------------------------------------------------------

void LevelCamera::SetScreenAreaPercentages() {
    LevelState* state = State();
    if (!state) return;
    LevelScreen& screen = state->GetLevelScreen();
    app::DeviceWatch* device = runtime().Service<app::DeviceWatch>();
    float s = app::DeviceWatch::GetUIScalePct();
    float h = device ? static_cast<float>(device->GetTopSpaceHeight()) : 0.0f;
    screen.SetTopSpacerHeight(h);
    screen.SetNavBarContainerAnchoredY(-h);
    // Read after the container has been moved to -h. The offsets are negative downwards, so
    // subtracting them adds the space above the bar: height 190, h 60 and a bar at y 0 give 250
    // canvas units, which s scales before the division by the screen height.
    uiTopNavBarScreenPct_ =
        s * (screen.GetNavBarHeight() - (screen.GetNavBarContainerAnchoredY() + screen.GetNavBarAnchoredY())) /
        ScreenHeight();
    // 275 is also the value of LevelUI::BOTTOM_BAR_HEIGHT; a change to one needs the other.
    uiBottomNavBarScreenPct_ = s * 275.0f / ScreenHeight();
}

float LevelCamera::GetUIBottomNavBarScreenPct() const {
    LevelState* state = State();
    // The flag is tested on reading, so switching it takes effect without measuring the bars
    // again.
    return state && state->createBottomNavBarSpace ? uiBottomNavBarScreenPct_ : 0.0f;
}

float LevelCamera::GetBottomSafeAreaMarginScreenPct() const {
    app::DeviceWatch* device = runtime().Service<app::DeviceWatch>();
    return device ? device->GetBottomSafeAreaMarginInScreenPixels() / ScreenHeight() : 0.0f;
}

float LevelCamera::GetPlayableScreenPct() const {
    LevelState* state = State();
    float header = state ? state->uiHeaderScreenPct : 0.0f;
    // Shares of 0.05, 0.1, 0.1 and 0.02 leave 0.73. The camera methods divide by this result, so
    // the shares must add up to less than 1.
    return 1.0f - header - uiTopNavBarScreenPct_ - GetUIBottomNavBarScreenPct() -
           GetBottomSafeAreaMarginScreenPct();
}

// ---- camera -----------------------------------------------------------------------------

void LevelCamera::UpdateCamera() {
    LevelState* state = State();
    engine::render::Camera* camera = state ? state->GetMainCamera() : nullptr;
    if (!camera || !state->minimumArea) return;
    float p = GetPlayableScreenPct();
    engine::Vec3 area = state->minimumArea->transform().position();
    engine::Vec3 areaSize = state->minimumArea->transform().localScale();
    // The orthographic size is half the visible height, so a width is first turned into a height.
    // On a 1440 x 2560 screen an area 4.5 wide needs height 8, size 4; an area 6 high with p 0.75
    // also needs size 4. The larger of the two sizes fits both directions.
    float sizeForWidth = areaSize.x / (ScreenWidth() / ScreenHeight()) * 0.5f;
    float sizeForHeight = areaSize.y / p * 0.5f;
    float size = std::max(sizeForWidth, sizeForHeight);
    camera->SetOrthographicSize(size);
    engine::Vec3 cameraPosition = camera->transform().position();
    // Moves the camera so the area lands in the middle of the playable strip, not of the screen.
    // With p 0.7 and 0.2 taken at the top, the strip's middle is 0.55 down the screen, 0.05 below
    // centre; at size 5 the camera rises by 10 * 0.05 = 0.5.
    float y = area.y +
              2.0f * size * (p * 0.5f + state->uiHeaderScreenPct + uiTopNavBarScreenPct_ - 0.5f);
    camera->transform().SetPosition({area.x, y, cameraPosition.z});
    // Follows the zoom between sizes 3 and 7.5, where it reaches its limits of 0.4 and 1.0.
    state->GetLevelScreen().snapToRadius = std::clamp(size * 0.13333334f, 0.4f, 1.0f);
}

void LevelCamera::UpdateSelectorSize() {
    LevelState* state = State();
    engine::render::Camera* camera = state ? state->GetMainCamera() : nullptr;
    Selector* selector = state ? state->GetLevelScreen().selector : nullptr;
    if (!selector || !camera) return;
    // Size 2.5 or less gives scale 1.1, size 5 or more gives 0.65, and 3.75 gives 0.875.
    float t = std::clamp((camera->orthographicSize() - 2.5f) / 2.5f, 0.0f, 1.0f);
    float scale = Lerp(1.1f, 0.65f, t);
    selector->transform().SetLocalScale({scale, scale, 1.0f});
}

void LevelCamera::FollowBalls() {
    LevelState* state = State();
    engine::render::Camera* camera = state ? state->GetMainCamera() : nullptr;
    if (!camera) return;
    engine::Rect r = state->GetBallRect();
    float p = GetPlayableScreenPct();
    float a = ScreenHeight() / ScreenWidth();
    // Half the height needed to show the rectangle, plus a margin of 0.5 world units; a is height
    // over width, so it turns the width into a height.
    float wanted = std::max(r.width * a * 0.5f, r.height * 0.5f / p) + 0.5f;
    wanted = std::clamp(wanted, state->minCameraSize, 100.0f);
    engine::Vec3 current = camera->transform().position();
    engine::Vec2 centre = r.center();
    targetCameraPosition_ = {centre.x, centre.y, current.z};
    // Frame-rate independent: after one second a quarter of the distance remains.
    float keep = std::pow(0.25f, runtime().time().deltaTime());
    // The arguments run from the target to the current value, so keep is the share of the old
    // value that stays: 1 for a zero time step, 0.5 after half a second.
    camera->SetOrthographicSize(Lerp(wanted, camera->orthographicSize(), keep));
    camera->transform().SetPosition(engine::Vec3::Lerp(targetCameraPosition_, current, keep));
}

}  // namespace level
