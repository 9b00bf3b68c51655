#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace menus {

// The rating showcase ("Menu.Showcase.Rating"): asks whether the player likes the game; a top
// answer (10) invites a store rating, any other thanks them for the feedback. Asked once: the
// application object marks the question asked before it loads this screen.
class ShowcaseRating : public engine::Component {
public:
    static constexpr int TOP_RATING = 10;

    engine::Object* beforeRating = nullptr;
    engine::Object* afterGoodRating = nullptr;
    engine::Object* playStoreAskText = nullptr;
    engine::Object* appStoreAskText = nullptr;
    engine::Object* afterBadRating = nullptr;
    engine::Object* afterAppStore = nullptr;

    void ApplyRating(int rating);
    void OpenAppStore();
    void ExitShowcase();

protected:
    void Start() override;
};

}  // namespace menus
