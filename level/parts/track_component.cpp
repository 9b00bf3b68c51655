/*
 * Keeps a piece, its attachment point and its drawing order in step: binding occupies the point
 * and lowers the sprites, unbinding reverses both. Turning is done by the subclass's DoCycle()
 * while the count is kept here, and LateUpdate() spends the pending automatic turns through that
 * same path. The point is held by weak reference, so it is looked up again at each use.
 */
#include "level/parts/track_component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/attachment.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"

namespace level {

namespace {

// Sorting orders of the piece's own object and its direct children with a sprite renderer.
template <class F>
void ForEachOwnSprite(engine::Object& object, F&& f) {
    if (auto* r = object.GetComponent<engine::render::SpriteRenderer>()) f(*r);
    for (engine::Object* child : object.children()) {
        if (auto* r = child->GetComponent<engine::render::SpriteRenderer>()) f(*r);
    }
}

}  // namespace

void TrackComponent::CycleStartPosition() {
    DoCycle();
    ++numCycles_;
    int n = GetNumCyclesPerFullRotation();
    if (n == -1) {
        numCycles_ = 0;
    } else if (n > 0) {
        // With n = 2 the count runs 0, 1, 0, 1; with n = 0 neither branch is taken and it keeps
        // growing.
        numCycles_ %= n;
    }
}

void TrackComponent::LateUpdate() {
    if (autoCycle_ > 0) {
        --autoCycle_;
        CycleStartPosition();
    }
}

void TrackComponent::PlayPlacementSound(const char* clip) {
    LevelEvents* state = LevelEvents::Of(runtime());
    float pan = state ? state->GetStereoPan(transform()) : 0.0f;
    PlaySoundEffect(clip, 1.0f, RandomPitch(runtime()), pan);
}

void TrackComponent::BindToAttachment(Attachment* attachment) {
    // The old point is freed before the new one is taken, so a null attachment simply unbinds.
    UnbindFromAttachment();
    if (!attachment) return;
    boundAttachment_ = attachment->Ref<Attachment>();
    attachment->Occupy();
    SetSortingOrderDown();
    LevelEvents* state = LevelEvents::Of(runtime());
    if (state && state->GetTimeSinceLevelStarted() > 0.2f) PlayPlacementSound("componentBind");
}

void TrackComponent::UnbindFromAttachment() {
    Attachment* attachment = boundAttachment_.get();
    // With no point to free, the sorting orders must stay as they are and no sound is due.
    if (!attachment) {
        boundAttachment_.reset();
        return;
    }
    attachment->Unoccupy();
    boundAttachment_.reset();
    SetSortingOrderUp();
    PlayPlacementSound("componentUnbind");
}

void TrackComponent::SetSortingOrderUp() {
    ForEachOwnSprite(object(), [](engine::render::SpriteRenderer& r) {
        // The limit makes a repeated raise harmless: 3 becomes 13, and a second call leaves 13
        // alone.
        if (r.sortingOrder() <= 9) r.SetSortingOrder(r.sortingOrder() + 10);
    });
}

void TrackComponent::SetSortingOrderDown() {
    ForEachOwnSprite(object(), [](engine::render::SpriteRenderer& r) {
        if (r.sortingOrder() >= 10) r.SetSortingOrder(r.sortingOrder() - 10);
    });
}

}  // namespace level
