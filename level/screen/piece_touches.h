#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Runtime;
}

namespace level {

// The finger on the board while the machine stands: a touch that lands on a placed piece
// selects it and starts carrying it with the selector; lifting the finger puts it down; a
// touch on empty board puts the selection away. Sits beside the level state (after it, so it
// sees the run that ended this frame) and does nothing while a run goes on or once the level
// is complete.
class PieceTouches : public engine::Component {
public:
    bool IsDraggingPiece() const { return draggingPiece_; }
    // The finger has moved past the threshold since the piece was picked up.
    bool HasDraggingPieceStartedMoving() const { return draggingPieceStartedMoving_; }
    // Screen pixels a finger may wander before a drag counts as moving: 1 % of the height.
    float GetDraggingMoveThreshold() const { return draggingMoveThreshold_; }

    // The first touch only; false when no finger touches the screen.
    static bool TouchBegan(const engine::Runtime& runtime);
    static bool TouchMoved(const engine::Runtime& runtime);
    static bool TouchEnded(const engine::Runtime& runtime);
    static bool PointerOverUIObject(const engine::Runtime& runtime);
    // The first touch's position (or else the mouse's), screen pixels; false when neither.
    static bool GetPointerScreenPosition(const engine::Runtime& runtime, engine::Vec2& out);

protected:
    void Awake() override;
    void Update() override;

private:
    void HandlePieceTouches();

    float draggingMoveThreshold_ = 0.0f;
    bool draggingPiece_ = false;
    bool draggingPieceStartedMoving_ = false;
    engine::Vec2 draggingMouseStartPosition_;
};

}  // namespace level
