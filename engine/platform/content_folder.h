#pragma once

#include <filesystem>
#include <string_view>

namespace engine::platform {

// The folder of the content (levels, themes, music) of the program named `app`, the first of:
// $GIZMO_CONTENT_DIR; $GIZMO_SOURCE_DIR/content; <prefix>/share/<app>/content beside an
// installed program (<prefix>/bin/<program>); the source tree's content folder this build came
// from; "content" in the working folder.
std::filesystem::path FindContentFolder(std::string_view app);

// The content folder of an installed program at `executable`: <prefix>/share/<app>/content.
std::filesystem::path InstalledContentFolder(const std::filesystem::path& executable,
                                             std::string_view app);

}  // namespace engine::platform
