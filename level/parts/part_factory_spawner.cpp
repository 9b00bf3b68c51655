// The marble hopper of puzzle levels.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "level/parts/ball.h"
#include "level/parts/part_factory.h"
#include "level/parts/spawn_ball.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace level::parts {

SpawnBall* BuildSpawner(engine::World& world, engine::Object* parent, engine::Vec2 position,
                        const SpawnerSettings& settings) {
    engine::Object* o = world.CreateObject("Spawner", parent);
    o->transform().SetPosition({position.x, position.y, 0.0f});
    // Drawn over the marbles it holds: they drop out of its open bottom.
    themes::AddThemedPicture(*o, themes::Theme::ATLAS_TRACK_COMPONENTS, "Spawner", {1, 1},
                             ORDER_BALL + 2);
    auto* spawner = o->AddComponent<SpawnBall>();
    spawner->startX = position.x;
    spawner->startY = position.y;
    spawner->onlyWhileRunning = true;
    spawner->maxBalls = settings.count;
    spawner->secondsPerBall = settings.secondsPerBall;
    // Spawn picks redBall when the flag is true, so a red start must set it; any other first
    // colour starts from the yellowBall slot.
    spawner->ballFlag = settings.firstColor == "Red";
    // Each template keeps its own copy of the colour, so it does not depend on settings, but only
    // a pointer to parent, which must live as long as the spawner makes marbles.
    auto make = [parent](const std::string& color) {
        return [parent, color](engine::World& w, engine::Vec2 p) -> engine::Object* {
            return &BuildBall(w, parent, p, color)->object();
        };
    };
    const std::string other = settings.firstColor == "Red" ? "Yellow" : "Red";
    const std::string& second = settings.alternate ? other : settings.firstColor;
    // The slots are turns rather than colours, as Spawn flips between them. "Red" without
    // alternate puts red in both; "Yellow" with alternate puts yellow here and red in redBall.
    spawner->yellowBall = make(settings.firstColor == "Red" ? second : settings.firstColor);
    spawner->redBall = make(settings.firstColor == "Red" ? settings.firstColor : second);
    return spawner;
}

}  // namespace level::parts
