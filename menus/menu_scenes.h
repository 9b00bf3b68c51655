#pragma once

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace menus {

// "Menu.Main": the totals, the next level to play, the one-cup levels, the way to the other
// groups, minigames, daily puzzles, themes, settings and the support notice.
void BuildMainMenuScene(engine::World& world);
// "Menu.TwoCup" and "Menu.JewelCollect": one group's 30 levels.
void BuildTwoCupMenuScene(engine::World& world);
void BuildJewelCollectMenuScene(engine::World& world);
// "Menu.Settings": the two volumes and the terms and privacy links.
void BuildSettingsScene(engine::World& world);

// Registers every menu scene above under its name.
void RegisterMenuScenes(engine::SceneManager& scenes);

}  // namespace menus
