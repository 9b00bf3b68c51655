/*
 * Puts one scene aside in process-wide state and brings it back in two stages, because loading
 * takes time. RestoreStashedScene starts the load and registers FinishRestore as a hook on the
 * application object; FinishRestore returns early until the load is done, then writes the stashed
 * values into the new level state. The stash has to survive until then, so it is dropped at the
 * end of the second stage and not when the load starts.
 */
#include "level/rules/scene_stash.h"

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "level/parts/attachment.h"
#include "level/rules/level_state.h"
#include "level/parts/track_component.h"

namespace level {

namespace {

struct Stash {
    std::optional<app::StashedScene> scene;
    std::shared_ptr<const engine::SceneManager::LoadOperation> load;
    bool loadedLevelWasStashed = false;
};

Stash& State() {
    static Stash stash;
    return stash;
}

}  // namespace

void SceneStash::StashMenuScene(engine::Runtime& runtime) {
    State().scene.emplace(runtime.scenes().activeSceneName());
}

void SceneStash::StashLevelScene(engine::World& world) {
    Stash& s = State();
    s.scene.emplace(world.runtime().scenes().activeSceneName());
    if (LevelState* state = LevelState::Of(world.runtime())) {
        s.scene->SetStashedLevelInfo(state->GetRunsUsed(), state->IsLevelComplete(),
                                     state->CoinsAlreadyAwarded(), state->GetNumCoinsAwarded());
    } else {
        s.scene->SetStashedLevelInfo(0, false, false, 0);
    }
    for (engine::Object* object : world.FindObjectsWithTag(TrackComponent::TAG)) {
        auto* piece = object->GetComponent<TrackComponent>();
        if (!piece || !piece->IsBoundToAttachment()) continue;
        s.scene->AddTrackComponentInfo(piece->GetBoundAttachment()->GetAttachmentIndex(),
                                       app::TrackComponentInfo(piece->GetInventoryName(), piece->GetNumCycles()));
    }
}

void SceneStash::RestoreStashedScene(engine::Runtime& runtime) {
    Stash& s = State();
    if (!s.scene) return;
    if (s.scene->IsLevel()) s.loadedLevelWasStashed = true;
    s.load = app::GlobalState::LoadScene(s.scene->GetSceneName());
    // The hook keeps a reference to the runtime, so the runtime must outlive it. Without an
    // application object no hook is registered, and the caller has to run FinishRestore itself.
    if (app::GlobalState* g = app::GlobalState::instance)
        g->navigation().stashedSceneRestore = [&runtime] { FinishRestore(runtime); };
}

void SceneStash::FinishRestore(engine::Runtime& runtime) {
    Stash& s = State();
    // While the load is under way this leaves the hook and the stash untouched for the next frame.
    // Once the load is forgotten below, a further call also ends here, so the state is put back
    // once per restore.
    if (!s.load || !s.load->done) return;
    s.load.reset();
    if (app::GlobalState* g = app::GlobalState::instance) g->navigation().stashedSceneRestore = nullptr;
    if (s.scene && s.scene->IsLevel()) {
        // Looked up only after the load is done, because the values belong in the level state of
        // the scene just loaded.
        if (LevelState* state = LevelState::Of(runtime)) {
            state->SetRunsUsed(s.scene->GetRunsUsed());
            state->PlaceRememberedPieces(s.scene->GetTrackComponentInfo(), false);
            state->SetCoinsAwarded(s.scene->CoinsAlreadyAwarded(), s.scene->GetNumCoinsAwarded());
            if (s.scene->IsLevelComplete()) state->SetLevelComplete();
        }
    }
    // Dropped even when the level state was not found, after which Current() returns null.
    s.scene.reset();
}

bool SceneStash::WasLoadedLevelStashed() { return std::exchange(State().loadedLevelWasStashed, false); }

// The pointer leads into the static stash, so it must not be kept past the next stash,
// FinishRestore or Clear.
const app::StashedScene* SceneStash::Current() {
    const Stash& s = State();
    return s.scene ? &*s.scene : nullptr;
}

void SceneStash::Clear() {
    State() = Stash{};
    // The hook lives in the application object, not in Stash, so resetting the stash alone would
    // leave it registered.
    if (app::GlobalState* g = app::GlobalState::instance) g->navigation().stashedSceneRestore = nullptr;
}

}  // namespace level
