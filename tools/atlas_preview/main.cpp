// atlas_preview: pictures of one theme's sprites, for looking at the art.
//
//   atlas_preview --theme content/themes/Workshop --out sheet.png [--atlas UI] [--scale 0.5]
//                 [--backdrop checker|light|dark|theme] [--no-marks] [--match TEXT]
//                 [--page-width PX]
//   atlas_preview --theme content/themes/Workshop --mockup level|complete|menu --out level.png
//                 [--region X,Y,W,H]   (a part of the 1440 x 2560 screen, reference pixels)
//
// The manifest defaults to sprites.json beside the theme folder. Prints what it drew and every
// problem the theme checks find; exits 1 when the PNG could not be made, 2 on bad arguments.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_check.h"
#include "themes/art/theme_art_folder.h"
#include "tools/atlas_preview/contact_sheet.h"
#include "tools/atlas_preview/level_mockup.h"
#include "tools/atlas_preview/svg_check.h"

namespace {

// Returns the exit code for bad arguments, so main can end with "return Usage()". The text goes to
// stderr, which leaves stdout to the result line.
int Usage() {
    std::fprintf(stderr,
                 "usage: atlas_preview --theme DIR --out PNG [--manifest FILE] [--atlas NAME]\n"
                 "                     [--scale S] [--backdrop checker|light|dark|theme]\n"
                 "                     [--no-marks] [--match TEXT] [--page-width PX]\n"
                 "                     [--mockup level|complete|menu [--region X,Y,W,H]]\n");
    return 2;
}

}  // namespace

// Works in strict order: parse all arguments, check them, load manifest and theme, list the
// problems, then make one picture, a mock-up if --mockup was given and a contact sheet otherwise.
// Problems do not change the exit code, so a flawed theme still gets its picture.
int main(int argc, char** argv) {
    std::filesystem::path themeDir, out, manifestFile;
    std::string mockup;
    tools::Region region;
    tools::ContactSheetOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the following argument and returns it, or returns null at the end of the
        // list and leaves i alone. A value taken this way is never read as an option by the loop.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        // Options without a value have to be tested before next() runs further down, or they would
        // swallow the argument after them.
        if (arg == "--no-marks") {
            options.marks = false;
        } else if (arg == "--help" || arg == "-h") {
            // The 2 from Usage is dropped here, because asking for help is not an error.
            Usage();
            return 0;
        } else if ((value = next()) == nullptr) {
            return Usage();
        } else if (arg == "--theme") {
            themeDir = value;
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--manifest") {
            manifestFile = value;
        } else if (arg == "--atlas") {
            options.atlas = value;
        } else if (arg == "--match") {
            options.match = value;
        } else if (arg == "--page-width") {
            // Text that is not a number becomes 0, which the check after the loop refuses as less
            // than 200.
            options.pageWidth = std::atoi(value);
        } else if (arg == "--scale") {
            options.scale = std::atof(value);
        } else if (arg == "--backdrop") {
            options.backdrop = value;
        } else if (arg == "--region") {
            // sscanf returns how many numbers it stored: "0,0,720,1280" gives 4, while "0,0,720"
            // gives 3 and is refused.
            if (std::sscanf(value, "%lf,%lf,%lf,%lf", &region.x, &region.y, &region.width,
                            &region.height) != 4) {
                return Usage();
            }
        } else if (arg == "--mockup") {
            mockup = value;
        } else {
            return Usage();
        }
    }
    // Checked after the loop so that the options can come in any order.
    if (themeDir.empty() || out.empty() || options.scale <= 0 || options.pageWidth < 200 ||
        (!mockup.empty() && mockup != "level" && mockup != "complete" && mockup != "menu")) {
        return Usage();
    }
    // For content/themes/Workshop this gives content/themes/sprites.json.
    if (manifestFile.empty())
        manifestFile = themeDir.lexically_normal().parent_path() / "sprites.json";

    std::string error;
    themes::SpriteManifest manifest;
    themes::ThemeArtFolder theme;
    // The theme is not loaded when the manifest fails, so error holds the reason of the first
    // failure.
    if (!manifest.Load(manifestFile, &error) || !theme.Load(themeDir, &error)) {
        std::fprintf(stderr, "atlas_preview: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> problems = themes::CheckThemeArt(manifest, theme);
    // The loop variable is a non-const reference so that each string can be moved into the joint
    // list, not copied.
    for (std::string& p : tools::CheckThemeSvgs(manifest, theme)) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::fprintf(stderr, "problem: %s\n", p.c_str());

    if (!mockup.empty()) {
        // The name was checked above, so what is neither level nor complete can only be menu.
        const auto which = mockup == "level"      ? tools::Mockup::Level
                           : mockup == "complete" ? tools::Mockup::Complete
                                                  : tools::Mockup::Menu;
        if (!tools::RenderMockup(manifest, theme, which, out, options.scale, region, &error)) {
            std::fprintf(stderr, "atlas_preview: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s: %s mock-up of %s\n", out.string().c_str(), mockup.c_str(),
                    theme.themeName().c_str());
        return 0;
    }
    int drawn = 0;
    if (!tools::RenderContactSheet(manifest, theme, out, options, &error, &drawn)) {
        std::fprintf(stderr, "atlas_preview: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d of %zu sprites of %s, %zu problems\n", out.string().c_str(), drawn,
                manifest.spriteCount(), theme.themeName().c_str(), problems.size());
    return 0;
}
