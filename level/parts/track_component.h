#pragma once

#include <string>

#include "engine/core/weak_ref.h"
#include "level/parts/halted_object.h"

namespace level {

class Attachment;

// A piece the player places: a halted object that sits on an attachment point and, for some
// kinds, can be turned to another start position before a run. Objects carrying a piece are
// tagged "TrackComponent".
class TrackComponent : public HaltedObject {
public:
    static constexpr const char* TAG = "TrackComponent";

    // The piece kind, one of the inventory names.
    virtual std::string GetInventoryName() const = 0;
    // Turns the piece one step to its next start position.
    virtual void DoCycle() = 0;
    virtual bool CanCycleStartPosition() const = 0;
    // 0: the cycle count never wraps; -1: it is always 0; n > 0: it wraps at n.
    virtual int GetNumCyclesPerFullRotation() const = 0;

    // DoCycle(), then the cycle count moves on (wrapping as GetNumCyclesPerFullRotation says).
    void CycleStartPosition();
    int GetNumCycles() const { return numCycles_; }
    // Cycles still to perform by themselves, one after each frame, silently: how a piece
    // restored by the retry snapshot or the stash turns to its remembered start position.
    void SetAutoCycle(int value) { autoCycle_ = value; }
    int GetAutoCycle() const { return autoCycle_; }

    Attachment* GetBoundAttachment() const { return boundAttachment_.get(); }
    // Unbinds first; occupies the point and lowers the sorting orders; plays the bind sound
    // once more than 0.2 s of the level have passed, so pieces restored when a level loads
    // bind silently.
    void BindToAttachment(Attachment* attachment);
    // Nothing when the piece sits nowhere; otherwise frees the point, raises the sorting
    // orders and plays the unbind sound.
    void UnbindFromAttachment();
    bool IsBoundToAttachment() const { return GetBoundAttachment() != nullptr; }
    bool IsBoundToAttachment(const Attachment* attachment) const {
        return attachment && GetBoundAttachment() == attachment;
    }

    // The piece's own object and each direct child with a sprite renderer: raising adds 10 to
    // an order of 9 or less, lowering subtracts 10 from an order of 10 or more. Carried pieces
    // are thus drawn above placed ones.
    void SetSortingOrderUp();
    void SetSortingOrderDown();

protected:
    // Performs the pending automatic cycles.
    void LateUpdate() override;
    void PlayPlacementSound(const char* clip);

private:
    engine::WeakRef<Attachment> boundAttachment_;
    int numCycles_ = 0;
    int autoCycle_ = 0;
};

}  // namespace level
