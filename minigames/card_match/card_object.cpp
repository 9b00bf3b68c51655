/*
 * Animates one side of a card by moving its openness towards the state last asked for and scaling
 * the registered pictures to match.
 */
#include "minigames/card_match/card_object.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace minigames::card_match {

void CardObject::AddPicture(engine::ui::RectTransform& rect) {
    pictures_.push_back({&rect, rect.sizeDelta(), rect.anchoredPosition()});
}

void CardObject::ShowObject(bool show) {
    show_ = show;
    if (show && target && !target->activeSelf()) target->SetActive(true);
}

void CardObject::Update() {
    float goal = show_ ? 1.0f : 0.0f;
    if (openness_ == goal) return;
    float step = runtime().time().deltaTime() / TURN_SECONDS;
    // A frame of 0.05 s moves a quarter of the way. The clamp lands exactly on 0 or 1, which the
    // equality test above relies on.
    openness_ = show_ ? std::min(1.0f, openness_ + step) : std::max(0.0f, openness_ - step);
    Apply();
}

void CardObject::Apply() {
    for (const Picture& p : pictures_) {
        // Scaling x as well as width draws off-centre coins inwards: at half openness one at -42
        // sits at -21.
        p.rect->SetSizeDelta({p.size.x * openness_, p.size.y});
        p.rect->SetAnchoredPosition({p.position.x * openness_, p.position.y});
    }
    if (openness_ <= 0.0f && target && target->activeSelf()) target->SetActive(false);
}

}  // namespace minigames::card_match
