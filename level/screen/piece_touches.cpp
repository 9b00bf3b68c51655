/*
 * Turns the first touch into selecting and dragging pieces on the board. Each frame Update checks
 * that the level is open for building, then HandlePieceTouches either starts a drag from a new
 * touch or carries on the one that draggingPiece_ marks as open. The selector does the actual
 * carrying; this class decides when it starts, follows and stops. The static helpers all read the
 * same first touch, so a second finger has no effect.
 */
#include "level/screen/piece_touches.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "level/parts/track_component.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"

namespace level {

namespace {

// Null both without an input system and without a touch, which is why each helper tests it before
// use.
const engine::input::Touch* FirstTouch(const engine::Runtime& runtime) {
    auto* input = engine::input::Input::Of(runtime);
    return input ? input->GetTouch(0) : nullptr;
}

// Of the colliders a query found, the one whose object is nearest the point: when several
// pieces lie within the touch radius, the one under the finger wins.
engine::physics::Collider* Nearest(const std::vector<engine::physics::Collider*>& found,
                                   engine::Vec2 point) {
    // Stays null when nothing was found. Distance runs to the object's position, not to the
    // collider's edge: of two pieces 0.4 and 0.1 away the second wins, and on a tie the one listed
    // first stays.
    engine::physics::Collider* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::physics::Collider* c : found) {
        float d = engine::Vec2::Distance(c->transform().position().xy(), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace

void PieceTouches::Awake() {
    // Taken once: a screen 1080 pixels high gives 10.8, and a later change of size is not
    // followed.
    draggingMoveThreshold_ = static_cast<float>(engine::platform::CurrentScreen().height) * 0.01f;
}

void PieceTouches::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (!state || state->IsLevelComplete() || state->IsCurrentlyRunning()) return;
    HandlePieceTouches();
}

void PieceTouches::HandlePieceTouches() {
    // Used without a check because Update has already made sure there is a level state.
    LevelState& state = *LevelState::Of(runtime());
    Selector* selector = state.GetLevelScreen().selector;
    engine::render::Camera* camera = state.GetMainCamera();
    if (!selector || !camera) return;
    const engine::Runtime& rt = runtime();
    // A touch on a button or window must not also select the piece behind it.
    if (TouchBegan(rt) && !PointerOverUIObject(rt)) {
        engine::Vec2 screen;
        if (!GetPointerScreenPosition(rt, screen)) return;
        engine::Vec2 point = camera->ScreenToWorldPoint(screen);
        auto& physics = engine::physics::PhysicsWorld::Of(runtime());
        LevelScreen& ui = state.GetLevelScreen();
        engine::physics::Collider* hit =
            Nearest(physics.OverlapCircleAll(point, ui.selectionRadius, ui.trackComponentLayerMask),
                    point);
        if (!hit) {
            selector->DeselectObject();
            return;
        }
        // The collider may sit on a child of the piece, so the search goes up through the parents.
        auto* piece = hit->object().GetComponentInParent<TrackComponent>();
        if (!piece) return;  // something else on the layer: ignored
        selector->SelectObject(piece);
        selector->Drag();
        // Kept in screen pixels, not as the world point, because the threshold is in pixels too.
        draggingMouseStartPosition_ = screen;
        draggingPiece_ = true;
        draggingPieceStartedMoving_ = false;
        return;
    }
    if (!draggingPiece_) return;
    if (TouchMoved(rt)) {
        // The piece follows from the first movement on; the threshold only decides the flag below.
        // Each axis is tested alone: with 10.8, a move of (8, 8) does not count but (11, 0) does.
        // Once set, the flag stays until the next piece is picked up.
        selector->Drag();
        engine::Vec2 screen;
        if (GetPointerScreenPosition(rt, screen) &&
            (std::fabs(screen.x - draggingMouseStartPosition_.x) > draggingMoveThreshold_ ||
             std::fabs(screen.y - draggingMouseStartPosition_.y) > draggingMoveThreshold_)) {
            draggingPieceStartedMoving_ = true;
        }
    }
    if (TouchEnded(rt)) {
        selector->StopDrag();
        draggingPiece_ = false;
    }
}

bool PieceTouches::TouchBegan(const engine::Runtime& runtime) {
    const engine::input::Touch* t = FirstTouch(runtime);
    return t && t->phase == engine::input::TouchPhase::Began;
}

bool PieceTouches::TouchMoved(const engine::Runtime& runtime) {
    const engine::input::Touch* t = FirstTouch(runtime);
    return t && t->phase == engine::input::TouchPhase::Moved;
}

bool PieceTouches::TouchEnded(const engine::Runtime& runtime) {
    const engine::input::Touch* t = FirstTouch(runtime);
    return t && t->ended();
}

bool PieceTouches::PointerOverUIObject(const engine::Runtime& runtime) {
    const engine::input::Touch* t = FirstTouch(runtime);
    if (!t) return false;
    auto* ui = engine::ui::UiSystem::Of(runtime);
    // Asked for this finger's id. Without a UI system the answer is false, and the touch goes to
    // the board.
    return ui && ui->events().IsPointerOverUI(t->fingerId);
}

// A touch takes precedence over the mouse. On false, "out" is left as it was, so callers must test
// the result before using it.
bool PieceTouches::GetPointerScreenPosition(const engine::Runtime& runtime, engine::Vec2& out) {
    if (const engine::input::Touch* t = FirstTouch(runtime)) {
        out = t->position;
        return true;
    }
    auto* input = engine::input::Input::Of(runtime);
    if (input && input->mousePosition()) {
        out = *input->mousePosition();
        return true;
    }
    return false;
}

}  // namespace level
