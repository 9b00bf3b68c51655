#pragma once

#include <filesystem>
#include <functional>

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace showcase {

// The engine's showcase, outside the game's catalogue: sprites from an SVG atlas turning and
// bouncing, rich-text labels, a panel that slides in with a counter, a slider, buttons, a card
// that turns over and a particle burst, and a list that scrolls. Its scene name:
inline constexpr const char* SHOWCASE_SCENE = "Demo.Showcase";

struct ShowcaseOptions {
    // The game's content folder (the atlas is its "showcase" folder); empty: found the way the
    // game finds it ($GIZMO_CONTENT_DIR, $GIZMO_SOURCE_DIR/content, ./content).
    std::filesystem::path contentFolder;
    // Called on every button press of the showcase, for the app to play its click sound.
    std::function<void()> onClickSound;
};

// Registers the showcase scene.
void RegisterShowcase(engine::SceneManager& scenes, ShowcaseOptions options = {});

// Builds the showcase into a world (the scene builder; tests call it directly).
void BuildShowcase(engine::World& world, const ShowcaseOptions& options);

}  // namespace showcase
