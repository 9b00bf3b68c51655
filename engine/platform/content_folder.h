#pragma once

#include <filesystem>

namespace engine::platform {

// The folder of the game's content (levels, themes, music): $GIZMO_CONTENT_DIR, else
// $GIZMO_SOURCE_DIR/content, else the source tree's content folder this build came from,
// else "content" in the working folder.
std::filesystem::path FindContentFolder();

}  // namespace engine::platform
