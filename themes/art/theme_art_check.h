#pragma once

#include <string>
#include <vector>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_folder.h"

namespace themes {

// Compares one theme's art with the shared manifest, without rasterising: every manifest sprite
// has its SVG, no SVG is missing from the manifest, each atlas.json exists and agrees with the
// manifest (pixels per unit, one entry per sprite, the same pivots and borders), and no folder
// under Atlases/ is foreign. Returns one line per problem, "<theme>/<atlas>/<sprite>: what";
// empty when the theme is complete.
std::vector<std::string> CheckThemeArt(const SpriteManifest& manifest, const ThemeArtFolder& theme);

}  // namespace themes
