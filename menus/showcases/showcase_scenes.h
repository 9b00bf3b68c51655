#pragma once

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace menus {

// The screens placed between two scenes: the theme showcase ("Menu.Showcase"), the rating
// showcase ("Menu.Showcase.Rating") and the music showcase ("Menu.Showcase.Music").
void BuildThemeShowcaseScene(engine::World& world);
void BuildRatingShowcaseScene(engine::World& world);
void BuildMusicShowcaseScene(engine::World& world);
void RegisterShowcaseScenes(engine::SceneManager& scenes);

}  // namespace menus
