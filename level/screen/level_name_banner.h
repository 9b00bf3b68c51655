#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace level {

// The level's name on a ribbon over the machine as the level opens, so the player knows the
// idea they are about to meet: it holds for a moment, fades, and goes at once when a run
// starts or the level is complete.
class LevelNameBanner : public engine::Component {
public:
    static constexpr float HOLD_SECONDS = 2.2f;
    static constexpr float FADE_SECONDS = 0.6f;

    engine::ui::CanvasGroup* group = nullptr;

protected:
    void Update() override;

private:
    float shownFor_ = 0.0f;
};

// Builds the banner into the level screen's canvas; nothing for an empty name.
LevelNameBanner* BuildLevelNameBanner(engine::World& world, engine::Object* canvas,
                                      const std::string& name);

}  // namespace level
