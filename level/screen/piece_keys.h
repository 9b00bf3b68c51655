#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace level {

class Attachment;
class LevelState;
class LevelUI;
class TrackComponent;

// Placing pieces without a pointer. Each inventory slot takes the keyboard focus (a
// KeyOnlyButton on its picture); pressing it takes a piece out onto the lowest free attachment
// point (the nearest to the inventory) and carries it: the arrows (d-pad) move it to the nearest free point that
// way, Return or Space (A) puts it down there, Escape, Backspace or Delete (B) puts it back into
// the inventory. With every piece of its kind placed, the slot picks the first placed one up
// again. While a piece is carried the menu focus and the back key are left alone, and
// a touch puts the piece down where it is. Flip (LevelKeys) turns the carried or selected piece.
class PieceKeys : public engine::Component {
  public:
    LevelUI* screen = nullptr;

    TrackComponent* carried() const { return carried_.get(); }
    // A slot's key press: takes a piece of that kind out (or, when all are placed, picks the
    // first placed one up again); false when none can be taken (a run, no free point).
    bool Take(const std::string& inventoryName);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Carry(TrackComponent& piece, LevelState& state);
    void MoveTo(Attachment& point);
    void PutDown();
    void PutBack();
    void EndCarry();

    engine::WeakRef<TrackComponent> carried_;
    engine::Object* keysBusy_ = nullptr;  // holds a KeyFocusOff while a piece is carried
    long carriedSince_ = -1;              // the frame of the take: its key press is spent
    int restoreBackIn_ = 0;
};

}  // namespace level
