// Draws the game's icon (an SVG) as the PNG sizes desktops ask for:
//   icon_render ICON.svg OUT_FOLDER SIZE...
// writes OUT_FOLDER/<SIZE>x<SIZE>/apps/gizmodrome.png for each size, the hicolor theme's layout.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/sdl/png_writer.h"
#include "engine/render/sdl/svg_rasterizer.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_render ICON.svg OUT_FOLDER SIZE...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    double width = 0.0, height = 0.0;
    std::string error;
    // The stream is tested first, so a file that would not open never reaches SvgSize.
    if (!in || !engine::render::SvgSize(svg, width, height, &error) || width <= 0.0) {
        std::fprintf(stderr, "icon_render: %s: %s\n", argv[1], error.empty() ? "no size" : error.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, so the range test refuses that too. Icons
        // written for earlier sizes stay on disk.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "icon_render: size %s is not 8..1024\n", argv[i]);
            return 2;
        }
        engine::render::Image image;
        // The scale comes from the width alone, checked above zero before the loop: a drawing 64
        // units wide asked for at 48 is scaled by 0.75. The height follows the drawing's
        // proportions, so the folder name fits a square drawing.
        if (!engine::render::RasterizeSvg(svg, static_cast<float>(size / width), image, &error)) {
            std::fprintf(stderr, "icon_render: %s\n", error.c_str());
            return 1;
        }
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path folder = std::filesystem::path(argv[2]) / dim / "apps";
        // Makes the missing parents as well and accepts folders that already exist, so a run can
        // be repeated over the same output.
        std::filesystem::create_directories(folder);
        if (!engine::render::WritePng(image, folder / "gizmodrome.png", &error)) {
            std::fprintf(stderr, "icon_render: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
