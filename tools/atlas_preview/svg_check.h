#pragma once

#include <string>
#include <vector>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_folder.h"

namespace tools {

// Parses every SVG of a theme that the manifest names, with librsvg: each must parse, carry a
// width, a height and a viewBox (the engine rasterises at the intrinsic size), be as large as the
// manifest says (size times the atlas's pixels per unit, to a hundredth of a pixel), and draw
// something at both atlas scales (full and half size).
// One line per problem, "<theme>/<atlas>/<sprite>: what"; sprites without a file are left to
// themes::CheckThemeArt.
std::vector<std::string> CheckThemeSvgs(const themes::SpriteManifest& manifest,
                                        const themes::ThemeArtFolder& theme);

// The same checks for one file against an expected size in pixels (0 skips the size check).
std::vector<std::string> CheckSvgFile(const std::string& label, const std::string& file,
                                      double expectedWidth, double expectedHeight);

}  // namespace tools
