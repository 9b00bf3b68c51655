/*
 * Holds one process-wide record of a level number and its attached pieces. Take rewrites both
 * halves at once, while each getter moves its own half out and leaves 0 or nullopt behind, so a
 * second read finds nothing and reading one half does not consume the other.
 */
#include "level/rules/retry_snapshot.h"

#include "engine/core/world.h"
#include "level/parts/attachment.h"
#include "level/rules/level_state.h"
#include "level/parts/track_component.h"

namespace level {

namespace {

struct Snapshot {
    int levelNum = 0;
    std::optional<app::TrackComponentInfoMap> pieces;
};

Snapshot& Current() {
    static Snapshot snapshot;
    return snapshot;
}

}  // namespace

void RetrySnapshot::Take(engine::World& world) {
    Snapshot& s = Current();
    LevelState* state = LevelState::Of(world.runtime());
    s.levelNum = state ? state->persistentStateLevelNum : 0;
    // An empty map is still a value, so a level with no attached pieces differs from no snapshot
    // at all. It also drops the previous pieces and makes the s.pieces-> access below valid.
    s.pieces = app::TrackComponentInfoMap{};
    for (engine::Object* object : world.FindObjectsWithTag(TrackComponent::TAG)) {
        auto* piece = object->GetComponent<TrackComponent>();
        if (!piece || !piece->IsBoundToAttachment()) continue;
        s.pieces->insert_or_assign(
            piece->GetBoundAttachment()->GetAttachmentIndex(),
            app::TrackComponentInfo(piece->GetInventoryName(), piece->GetNumCycles()));
    }
}

int RetrySnapshot::GetRetryLevelNum() {
    return std::exchange(Current().levelNum, 0);
}

std::optional<app::TrackComponentInfoMap> RetrySnapshot::GetRetryTrackComponentInfo() {
    return std::exchange(Current().pieces, std::nullopt);
}

void RetrySnapshot::Clear() {
    Current() = Snapshot{};
}

}  // namespace level
