/*
 * Keeps one occupied flag per placement point and shows it in two ways: the point's own sorting
 * order changes at once, while the marker over it is brought up to date each frame.
 */
#include "level/parts/attachment.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/level_events.h"

namespace level {

void Attachment::Start() {
    occupied_ = false;
    targetSpriteRenderer_ =
        target ? target->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    DrawOrder();
}

void Attachment::Occupy() {
    occupied_ = true;
    DrawOrder();
}

void Attachment::Unoccupy() {
    occupied_ = false;
    DrawOrder();
}

void Attachment::DrawOrder() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(occupied_ ? ORDER_OCCUPIED : ORDER_FREE);
}

int Attachment::GetAttachmentIndex() const {
    return object().GetSiblingIndex();
}

void Attachment::Update() {
    // Set even while the marker is inactive, so its picture is already right when a carry begins.
    if (targetSpriteRenderer_) targetSpriteRenderer_->SetEnabled(!occupied_);
    if (!target) return;
    LevelEvents* state = LevelEvents::Of(runtime());
    bool carrying = state && state->IsCarryingPiece();
    if (target->activeSelf() != carrying) target->SetActive(carrying);
}

}  // namespace level
