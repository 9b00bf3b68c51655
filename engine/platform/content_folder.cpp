/*
 * Locates the content folder by trying candidates in a fixed order: two environment variables, the
 * installed location beside the executable, a build-time default, then a relative path.
 */
#include "engine/platform/content_folder.h"

#include <cstdlib>
#include <string>

namespace engine::platform {

// For /usr/bin/demo and app "demo" this gives /usr/share/demo/content.
std::filesystem::path InstalledContentFolder(const std::filesystem::path& executable,
                                             std::string_view app) {
    return executable.parent_path().parent_path() / "share" / std::string(app) / "content";
}

std::filesystem::path FindContentFolder(std::string_view app) {
    // An empty variable counts as unset; a set one wins without a check that the folder exists.
    if (const char* dir = std::getenv("GIZMO_CONTENT_DIR"); dir && *dir) return dir;
    if (const char* src = std::getenv("GIZMO_SOURCE_DIR"); src && *src) {
        return std::filesystem::path(src) / "content";
    }
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path installed = InstalledContentFolder(self, app);
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
#ifdef GIZMO_DEFAULT_CONTENT_DIR
    if (std::filesystem::is_directory(GIZMO_DEFAULT_CONTENT_DIR, ec)) return GIZMO_DEFAULT_CONTENT_DIR;
#endif
    // Resolved against the working directory, and likewise unchecked.
    return "content";
}

}  // namespace engine::platform
