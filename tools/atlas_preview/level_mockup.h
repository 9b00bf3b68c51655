#pragma once

#include <filesystem>
#include <string>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_folder.h"

namespace tools {

// Which made-up screen to compose.
enum class Mockup { Level, Complete, Menu };

// Composes a made-up puzzle level (its completion window, or a level menu with settings) from the
// theme's sprites on the 1440 x 2560 reference screen, at the game's world scale (the camera shows
// 5 units of height), so the art can be judged together and at its real size. `scale` is output
// pixels per reference pixel (0.5 gives 720 x 1280). Missing sprites are simply absent. `region`
// (x, y, width, height in reference pixels) crops the screen; width 0 keeps all of it.
struct Region {
    double x = 0, y = 0, width = 0, height = 0;
};
bool RenderMockup(const themes::SpriteManifest& manifest, const themes::ThemeArtFolder& theme,
                  Mockup which, const std::filesystem::path& png, double scale, Region region = {},
                  std::string* error = nullptr);

}  // namespace tools
