#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/window_placement.h"

namespace app {

// The game window's last placement, kept in settings.json under "window" as
//   "window": {"x": 40, "y": 60, "width": 540, "height": 960, "fullScreen": false}
// ("x" and "y" absent when the window had none). The launcher reads it at start and writes it
// when the game quits from a window.
class WindowMemory {
  public:
    // Nothing when the file has no usable "window" entry (sizes must be positive).
    static std::optional<engine::render::WindowPlacement> FromJsonText(const std::string& settings);
    static std::string ToJsonText(const engine::render::WindowPlacement& placement);

    static std::optional<engine::render::WindowPlacement> Load(const std::filesystem::path& configFolder);
    static bool Save(const std::filesystem::path& configFolder,
                     const engine::render::WindowPlacement& placement);
    // Saves the placement the game quits with unless it is the one it started with (a player
    // closing an unmoved window waits for no write); true when it was written.
    static bool SaveIfMoved(const std::filesystem::path& configFolder,
                            const std::optional<engine::render::WindowPlacement>& atStart,
                            const engine::render::WindowPlacement& now);
};

}  // namespace app
