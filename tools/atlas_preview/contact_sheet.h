#pragma once

#include <filesystem>
#include <string>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_folder.h"

namespace tools {

struct ContactSheetOptions {
    // Output pixels per SVG pixel: 1 shows sprites as large as on a 1440 x 2560 screen.
    double scale = 0.5;
    // Only this atlas; empty for all four.
    std::string atlas;
    // Only sprites whose name contains this text; empty for all.
    std::string match;
    // What each sprite is drawn on: "checker", "light", "dark" or "theme" (the theme's level
    // background tile).
    std::string backdrop = "checker";
    // Mark pivots (a small cross) and 9-slice borders (dashed lines).
    bool marks = true;
    int pageWidth = 2200;
};

// Renders every sprite of the theme that the manifest lists into one PNG, atlas by atlas, each
// with its name and size under it. A sprite the theme lacks or that does not parse is drawn as a
// red box, so gaps show. False with a reason when the PNG cannot be written.
bool RenderContactSheet(const themes::SpriteManifest& manifest, const themes::ThemeArtFolder& theme,
                        const std::filesystem::path& png, const ContactSheetOptions& options,
                        std::string* error = nullptr, int* drawn = nullptr);

}  // namespace tools
