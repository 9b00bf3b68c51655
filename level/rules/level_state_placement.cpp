// Pieces made from the inventory, and the pieces restored into a fresh load.

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "level/parts/attachment.h"
#include "level/rules/level_state.h"
#include "level/parts/piece_templates.h"
#include "level/rules/retry_snapshot.h"
#include "level/parts/track_component.h"

namespace level {

// Returns null for an unknown name or a failed build, and in both cases the inventory is
// untouched. It does not check that any pieces are left; a caller that cares must do so first, as
// PlaceRememberedPieces does.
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
    // A snapshot taken in another level is ignored, as its attachment indices belong to that
    // level.
    if (!pieces || levelNum != persistentStateLevelNum) return;
    PlaceRememberedPieces(*pieces, true);
}

int LevelState::PlaceRememberedPieces(const app::TrackComponentInfoMap& pieces,
                                      bool checkFreeAndInventory) {
    int placed = 0;
    // Walks the attachments in the world, not the remembered entries, so an entry whose index
    // matches no attachment is dropped silently and not counted.
    for (engine::Object* object : world().FindObjectsWithTag(Attachment::TAG)) {
        auto* attachment = object->GetComponent<Attachment>();
        if (!attachment) continue;
        if (checkFreeAndInventory && attachment->IsOcccupied()) continue;
        auto entry = pieces.find(attachment->GetAttachmentIndex());
        if (entry == pieces.end()) continue;
        const std::string& kind = entry->second.GetInventoryName();
        // CreatePiece lowers the count as the loop goes, so this sees earlier placements: with one
        // piece left and two entries of that kind, the second is skipped.
        if (checkFreeAndInventory && inventory_.GetInventoryCount(kind) < 1) continue;
        TrackComponent* piece = CreatePiece(kind, object->transform().position().xy());
        if (!piece) continue;
        piece->BindToAttachment(attachment);
        // A remembered cycle count of 0 leaves the new piece's own setting as it is.
        if (entry->second.GetNumCycles() > 0) piece->SetAutoCycle(entry->second.GetNumCycles());
        ++placed;
    }
    return placed;
}

}  // namespace level
