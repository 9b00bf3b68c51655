#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/screen_layout.h"

namespace engine::render {

// What an atlas folder holds, read once per load: the raster cache digests it, and on a miss
// the same bytes are rasterised, so what is drawn is always what was keyed.
struct AtlasSource {
    struct Svg {
        std::string name;      // the sprite's name: the file name without ".svg"
        std::string fileName;  // "marble_red.svg", for warnings
        bool readable = false;
        std::string text;  // the file's bytes when readable
    };
    std::filesystem::path folder;
    std::vector<Svg> svgs;  // in file-name order
    bool hasMetadata = false;
    std::string metadata;  // atlas.json's bytes when there is one
};

// Reads every *.svg of the folder and its atlas.json. False with a reason when the folder
// or an existing atlas.json cannot be read; an unreadable SVG is only marked so.
bool ReadAtlasSource(const std::filesystem::path& folder, AtlasSource& out, std::string* error);

// One sprite of a packed atlas, in its page's pixels: everything a Sprite holds except the
// texture, which only exists once a device has made the page.
struct PackedSprite {
    std::string name;
    int page = 0;
    PixelRect rect;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    float border[4] = {0, 0, 0, 0};  // texture pixels: left, bottom, right, top
};

// A rasterised and packed atlas, ready to become textures: a few pages of straight-alpha RGBA8
// rows (no padding between rows) in one buffer, and the sprite table.
struct PackedAtlas {
    struct Page {
        int width = 0, height = 0;
        std::size_t offset = 0;  // of the page's first byte in `pixels`
    };
    std::vector<Page> pages;
    // Every page's bytes, one after the other. Not a vector: a cache hit writes every byte
    // anyway, and clearing megabytes first would only cost time.
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t pixelBytes = 0;
    std::vector<PackedSprite> sprites;  // in name order
    std::vector<std::string> warnings;  // files skipped, one line each, in file order

    std::span<const std::uint8_t> PageBytes(std::size_t page) const {
        const Page& p = pages[page];
        return {pixels.get() + p.offset, static_cast<std::size_t>(p.width) * p.height * 4};
    }
};

struct PackingOptions {
    int padding = 2;            // transparent pixels around every sprite
    int maxTextureSize = 2048;  // a page never exceeds this on either side
    int threads = 1;            // rasterising threads, the calling one included
};

// Reads the metadata, rasterises every readable SVG at the scale factor and packs the sprites
// into pages. A file that cannot be read, parsed or fitted into a page is left out with a
// warning. False with a reason when the metadata is malformed or no sprite is left. The result
// does not depend on the number of threads.
bool BuildPackedAtlas(const AtlasSource& source, float scaleFactor, const PackingOptions& options,
                      PackedAtlas& out, std::string* error);

}  // namespace engine::render
