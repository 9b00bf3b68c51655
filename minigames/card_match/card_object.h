#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
}
namespace engine::ui {
class RectTransform;
}

namespace minigames::card_match {

// One side of a card (the cover or the prize face) that turns in and out: showing widens its
// pictures from edge-on to their full width in a fifth of a second, hiding narrows them away
// and then switches `target` off, so a turned card reads as a flip. Sits on the card itself
// (which stays active) and runs on the frame time: a paused game holds the turn.
class CardObject : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 0.2f;

    engine::Object* target = nullptr;  // the side's root picture

    // A picture of this side, squeezed about the card's centre line as the side turns; its
    // present size and place are the full ones.
    void AddPicture(engine::ui::RectTransform& rect);
    void ShowObject(bool show);
    bool IsShown() const { return show_; }
    // 0 edge-on (hidden) .. 1 full width.
    float Openness() const { return openness_; }

    void Update() override;

private:
    struct Picture {
        engine::ui::RectTransform* rect;
        engine::Vec2 size, position;
    };
    void Apply();

    std::vector<Picture> pictures_;
    bool show_ = true;
    float openness_ = 1.0f;
};

}  // namespace minigames::card_match
