#pragma once

#include <vector>

#include "engine/core/system.h"

namespace engine {
class Runtime;
}

namespace themes {

class ThemeFollower;

// The started theme followers of a run. At the end of every frame it compares the theme
// counter with the one it saw last and, when a switch happened, has every active follower
// reload (each once, however many switches the frame made). Made for a runtime by its first
// follower's start.
class FollowerRoll : public engine::System {
public:
    static FollowerRoll& Of(engine::Runtime& runtime);

    void Join(ThemeFollower* follower);
    void Leave(ThemeFollower* follower);
    std::size_t size() const { return followers_.size(); }

    void EndFrame(engine::Runtime& runtime) override;

private:
    std::vector<ThemeFollower*> followers_;  // in the order they started
    int seenCounter_ = -1;
};

}  // namespace themes
