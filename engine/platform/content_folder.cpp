#include "engine/platform/content_folder.h"

#include <cstdlib>

namespace engine::platform {

std::filesystem::path FindContentFolder() {
    if (const char* dir = std::getenv("GIZMO_CONTENT_DIR"); dir && *dir) return dir;
    if (const char* src = std::getenv("GIZMO_SOURCE_DIR"); src && *src) {
        return std::filesystem::path(src) / "content";
    }
#ifdef GIZMO_DEFAULT_CONTENT_DIR
    std::error_code ec;
    if (std::filesystem::is_directory(GIZMO_DEFAULT_CONTENT_DIR, ec)) return GIZMO_DEFAULT_CONTENT_DIR;
#endif
    return "content";
}

}  // namespace engine::platform
