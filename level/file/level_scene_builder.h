#pragma once

#include <functional>

#include <filesystem>
#include <string>
#include <vector>

#include "level/file/level_file.h"

namespace engine {
class Runtime;
class SceneManager;
class World;
}  // namespace engine
namespace engine::physics {
class PhysicsWorld;
}

namespace level {

class LevelState;

struct LevelSceneOptions {
    // The application object's copy (any scene can be the first one started).
    bool withApplicationObject = true;
    // The level screen on its canvases (inventory slots, Go and stop, the completion window).
    // Without it the level state keeps a LevelScreenRecorder: headless runs and the checker.
    bool withScreen = true;
};

// The physics world with the level tuning (tuning.h), added to the runtime if it has none;
// an existing one gets the level's gravity, iterations and layer pairs.
engine::physics::PhysicsWorld& EnsureLevelPhysics(engine::Runtime& runtime);

// Builds a level's scene into the world from its file: physics, the main camera, the tiled
// backdrop, every machine part dressed in the current theme, the attachment points (in file
// order under one parent, so their sibling index is their place in the file), the region
// below the screen, the level state with every configured value, and the level screen.
// With the screen and `tutorials.build`, the level's tutorials over it: the game's own level
// scenes have them, headless runs and the tools do not.
// Answers the level state. Runs inside a construction scope of its own.
struct LevelTutorialOptions {
    bool build = false;
    // The kinds the level is the first to show (FirstAppearances); each may have a window.
    std::vector<std::string> newKinds;
};
LevelState* BuildLevelScene(engine::World& world, const LevelFile& file,
                            const LevelSceneOptions& options = {},
                            const LevelTutorialOptions& tutorials = {});

// Puts the file's stored solution on the board now: each piece from its template on its
// attachment point, taken from the inventory and bound (silently in a level's first 0.2 s),
// set to turn itself `cycles` times after the frame. Call once the scene's objects have
// started (after the first frame). Answers how many pieces were placed.
int PlaceSolution(LevelState& levelState, const LevelFile& file);
// The same for any list of pieces.
int PlacePieces(LevelState& levelState, const std::vector<SolutionPiece>& pieces);

// Every level file of a folder, read and checked, in file name order, with the files that
// were refused and why. Reading touches nothing but the files, so it may run on a worker (the
// launcher reads them while the window opens).
struct LevelFilesRead {
    struct Refused {
        std::filesystem::path path;
        std::string error;
    };
    std::vector<LevelFile> files;
    std::vector<Refused> refused;
};
LevelFilesRead ReadLevelFiles(const std::filesystem::path& folder);

// Registers the scene of every level file read under its scene name. Files that did not parse
// are skipped and reported on stderr. Answers how many were registered.
// The screen of a level whose file the game refused, naming the level and the reason; the
// composition root hands over the menus' one.
using RefusedLevelScene =
    std::function<void(engine::World& world, const std::string& scene, const std::string& reason)>;
int RegisterLevelScenes(engine::SceneManager& scenes, LevelFilesRead read, const RefusedLevelScene& refused = {});
// Reads the folder's files and registers them.
int RegisterLevelScenes(engine::SceneManager& scenes, const std::filesystem::path& folder,
                        const RefusedLevelScene& refused = {});

}  // namespace level
