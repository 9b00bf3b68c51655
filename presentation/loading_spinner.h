#pragma once

#include <string>

#include "engine/core/vec.h"
#include "presentation/ui_kit.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace presentation::kit {

// The game's "please wait" ring: DOTS theme dots round a circle of `diameter`, each pulsing
// bright and large and fading back on one loop, every dot's loop started a step later than the
// one before (its LoadingIconImage offset), so the bright dot chases round clockwise. The ring
// runs on the player's time: it keeps turning in a paused game. Centred in `parent`.
struct LoadingRing {
    static constexpr int DOTS = 8;
    static constexpr float PERIOD_SECONDS = 0.9f;
    static constexpr const char* DOT_SPRITE = "UI.Loading.Dot";
};
engine::Object* LoadingSpinner(engine::World& world, const std::string& name,
                               engine::Object* parent, float diameter);

// A waiting caption: `word` ("Loading") with three dots after it whose dim dot walks (a
// PendingEllipsis on the label named "Ellipsis"). Centred at `at` in `parent`.
engine::Object* PendingCaption(engine::World& world, const std::string& name,
                               engine::Object* parent, const std::string& word, float fontSize,
                               Look look, Vec2 at);

}  // namespace presentation::kit
