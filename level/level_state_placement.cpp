// The touch handling of placed pieces and the pieces restored into a fresh load.
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "level/attachment.h"
#include "level/level_state.h"
#include "level/piece_templates.h"
#include "level/retry_snapshot.h"
#include "level/selector.h"
#include "level/track_component.h"

namespace level {

namespace {

// Of the colliders a query found, the one whose object is nearest the point: when several
// pieces lie within the touch radius, the one under the finger wins.
engine::physics::Collider* Nearest(const std::vector<engine::physics::Collider*>& found,
                                   engine::Vec2 point) {
    // Stays null when nothing was found; the strict comparison lets the earlier collider keep a
    // tie.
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

// Runs one step of a touch: a press picks a piece and starts the drag, and later calls move or end
// it. draggingPiece_ carries the gesture from call to call.
void LevelState::HandlePieceTouches() {
    Selector* selector = levelUI->selector;
    if (!selector || !mainCamera_) return;
    // A press over the UI does not count as one on the board, so it leaves the selection as it is.
    if (TouchBegan() && !PointerOverUIObject()) {
        engine::Vec2 screen;
        if (!GetPointerScreenPosition(screen)) return;
        engine::Vec2 point = mainCamera_->ScreenToWorldPoint(screen);
        auto& physics = engine::physics::PhysicsWorld::Of(runtime());
        engine::physics::Collider* hit =
            Nearest(physics.OverlapCircleAll(point, levelUI->selectionRadius,
                                             levelUI->trackComponentLayerMask),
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
        draggingMouseStartPosition_ = screen;
        draggingPiece_ = true;
        draggingPieceStartedMoving_ = false;
        return;
    }
    if (!draggingPiece_) return;
    if (TouchMoved()) {
        selector->Drag();
        engine::Vec2 screen;
        // Either axis alone can pass the threshold, and the distance runs from the press point,
        // not from the last move: with a threshold of 10, two drifts of 6 to the right count as
        // movement. Coming back under it does not clear the flag here.
        if (GetPointerScreenPosition(screen) &&
            (std::fabs(screen.x - draggingMouseStartPosition_.x) > draggingMoveThreshold_ ||
             std::fabs(screen.y - draggingMouseStartPosition_.y) > draggingMoveThreshold_)) {
            draggingPieceStartedMoving_ = true;
        }
    }
    if (TouchEnded()) {
        selector->StopDrag();
        draggingPiece_ = false;
    }
}

// Registers the piece and takes one from the inventory only after the build succeeded, so an
// unknown name or a failed template costs nothing. The count is not checked here; a caller that
// must respect it asks first.
TrackComponent* LevelState::CreatePiece(const std::string& inventoryName, engine::Vec2 position) {
    const TrackComponentTemplate* make = GetTrackComponentPrefabByInventoryName(inventoryName);
    if (!make) return nullptr;
    TrackComponent* piece = (*make)(world(), position);
    if (!piece) return nullptr;
    AddHaltedObject(piece);
    inventory_.DecrementInventoryCount(inventoryName);
    return piece;
}

void LevelState::RestoreRetrySnapshot() {
    int levelNum = RetrySnapshot::GetRetryLevelNum();
    auto pieces = RetrySnapshot::GetRetryTrackComponentInfo();
    // Pieces remembered for another level number are not placed.
    if (!pieces || levelNum != persistentStateLevelNum) return;
    PlaceRememberedPieces(*pieces, true);
}

// Walks the attachments in the world rather than the remembered entries, so an entry whose index
// no attachment has is passed over and not counted.
int LevelState::PlaceRememberedPieces(const app::TrackComponentInfoMap& pieces,
                                      bool checkFreeAndInventory) {
    int placed = 0;
    for (engine::Object* object : world().FindObjectsWithTag(Attachment::TAG)) {
        auto* attachment = object->GetComponent<Attachment>();
        if (!attachment) continue;
        if (checkFreeAndInventory && attachment->IsOcccupied()) continue;
        auto entry = pieces.find(attachment->GetAttachmentIndex());
        if (entry == pieces.end()) continue;
        const std::string& kind = entry->second.GetInventoryName();
        // Asked again for each piece because CreatePiece lowers the count: with 2 in the inventory
        // and 3 remembered, the third is skipped.
        if (checkFreeAndInventory && inventory_.GetInventoryCount(kind) < 1) continue;
        TrackComponent* piece = CreatePiece(kind, object->transform().position().xy());
        if (!piece) continue;
        piece->BindToAttachment(attachment);
        if (entry->second.GetNumCycles() > 0) piece->SetAutoCycle(entry->second.GetNumCycles());
        ++placed;
    }
    return placed;
}

}  // namespace level
