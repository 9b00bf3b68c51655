/*
 * Turns a folder of SVGs and an optional JSON file into RGBA pages and a sprite table.
 * ReadAtlasSource does the disk reading, and BuildPackedAtlas works from those bytes alone. The
 * build settles one Meta per SVG, rasterises, then gathers the usable images as Entry values. Pack
 * writes positions into them through pointers, and Blit and the sprite table both read those
 * positions. Each public function fills a local result and moves it into the output last, so a
 * failed call leaves the caller's object untouched.
 */
#include "engine/render/packed_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/render/sdl/svg_rasterizer.h"

namespace engine::render {

namespace {

constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;
constexpr const char* METADATA_FILE = "atlas.json";

struct Meta {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    float border[4] = {0, 0, 0, 0};  // SVG units: left, bottom, right, top
};

bool ReadText(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // Inserting an empty buffer sets the fail bit on ss, not on in, so an empty file still counts
    // as read, with empty text.
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}

// Reads "pivot", "pixelsPerUnit" and "border" of one level of the metadata over the defaults given.
bool ReadMeta(const nlohmann::json& j, Meta& meta, const std::string& where, std::string* error) {
    if (!j.is_object()) {
        if (error) *error = where + " is not an object";
        return false;
    }
    // An absent key leaves the inherited value alone, which is what lets the levels stack. The
    // pivot has no range check, so points outside 0..1 are accepted.
    if (auto it = j.find("pivot"); it != j.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            if (error) *error = where + ".pivot must be [x, y]";
            return false;
        }
        meta.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        // Tested after conversion to float, so a number such as 1e-50, which becomes zero, is
        // refused as well.
        if (!it->is_number() || !(it->get<float>() > 0.0f)) {
            if (error) *error = where + ".pixelsPerUnit must be a positive number";
            return false;
        }
        meta.pixelsPerUnit = it->get<float>();
    }
    if (auto it = j.find("border"); it != j.end()) {
        // ok also guards the indexing: the loop doesn't touch an element unless the array has
        // four. Nothing is stored until all four pass.
        bool ok = it->is_array() && it->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i)
            ok = (*it)[i].is_number() && (*it)[i].get<float>() >= 0.0f;
        if (!ok) {
            if (error) *error = where + ".border must be [left, bottom, right, top], none negative";
            return false;
        }
        for (std::size_t i = 0; i < 4; ++i) meta.border[i] = (*it)[i].get<float>();
    }
    return true;
}

struct Entry {
    std::string name;
    Image image;
    Meta meta;
    int page = 0, x = 0, y = 0;  // where the image (not its padding) sits
};

// Copies the image into its page (RGBA rows of pageWidth pixels) with its edge colours
// extended, fully transparent, into the padding: filtering at the border then fades to the
// sprite's own colour, never to black.
void Blit(std::uint8_t* page, int pageWidth, int pageHeight, const Entry& e, int padding) {
    const Image& img = e.image;
    for (int y = -padding; y < img.height + padding; ++y) {
        int py = e.y + y;
        if (py < 0 || py >= pageHeight) continue;
        // Clamping picks the nearest edge row for the padding: with height 10 and padding 2, y =
        // -2 reads row 0 and y = 11 reads row 9.
        int sy = std::clamp(y, 0, img.height - 1);
        for (int x = -padding; x < img.width + padding; ++x) {
            int px = e.x + x;
            if (px < 0 || px >= pageWidth) continue;
            int sx = std::clamp(x, 0, img.width - 1);
            const std::uint8_t* s = img.At(sx, sy);
            std::uint8_t* d = page + (static_cast<std::size_t>(py) * pageWidth + px) * 4;
            // Clamping changes a coordinate only in the padding, so two unchanged coordinates mean
            // a real image pixel, which keeps its alpha.
            bool inside = x == sx && y == sy;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = inside ? s[3] : 0;
        }
    }
}

// Shelf packing, tallest first, into pages no larger than maxSize. Returns the page sizes.
std::vector<std::pair<int, int>> Pack(std::vector<Entry*>& entries, int padding, int maxSize) {
    // std::sort is not stable, so the name settles equal heights and keeps the layout repeatable.
    // The closing of pages below also relies on the height order.
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        if (a->image.height != b->image.height) return a->image.height > b->image.height;
        return a->name < b->name;
    });
    long long area = 0;
    int widest = 0;
    for (const Entry* e : entries) {
        int w = e->image.width + 2 * padding, h = e->image.height + 2 * padding;
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
    }
    // A roughly square page: the side of the total area with some slack for shelf waste.
    int pageWidth = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.2)));
    // Two 96x96 images with padding 2 take 100x100 each: area 20000, times 1.2 is 24000, whose
    // root rounds up to 155. The second image doesn't fit beside the first (200 > 155) and starts
    // a shelf at y = 100, so the page closes as 100x200. The caller must already have dropped
    // images whose padded size exceeds maxSize, as the clamp would cut the page below them.
    pageWidth = std::clamp(std::max(pageWidth, widest), 1, maxSize);

    std::vector<std::pair<int, int>> pages;
    int page = 0, x = 0, y = 0, shelf = 0, usedWidth = 0;
    auto closePage = [&] {
        pages.push_back({usedWidth, y + shelf});
        ++page;
        x = y = shelf = usedWidth = 0;
    };
    for (Entry* e : entries) {
        int w = e->image.width + 2 * padding, h = e->image.height + 2 * padding;
        if (x + w > pageWidth) {  // next shelf
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // Tallest first means an image is no taller than the one that opened its shelf, so this
        // can only trigger at the start of a shelf. The shelf height is then zero and the closed
        // page ends at the last full shelf.
        if (y + h > maxSize) closePage();
        e->page = page;
        e->x = x + padding;
        e->y = y + padding;
        x += w;
        shelf = std::max(shelf, h);
        // Pages are trimmed to the width really used, which can be less than pageWidth.
        usedWidth = std::max(usedWidth, x);
    }
    if (!entries.empty()) closePage();
    return pages;
}

}  // namespace

bool ReadAtlasSource(const std::filesystem::path& folder, AtlasSource& out, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms report failure instead of throwing. A failed open yields the end
    // iterator, so ec has to be checked after the loop to tell it from an empty folder.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // A separate code, so a file whose type can't be determined is skipped without ending the
        // scan. The extension match is case-sensitive: "a.SVG" is not taken.
        std::error_code type;
        if (it->is_regular_file(type) && it->path().extension() == ".svg")
            files.push_back(it->path());
    }
    if (ec) return fail("cannot read the atlas folder " + folder.string() + ": " + ec.message());
    // Directory iteration has no specified order; sorting fixes the order of warnings and sprites.
    std::sort(files.begin(), files.end());

    AtlasSource source;
    source.folder = folder;
    if (std::error_code missing; std::filesystem::exists(folder / METADATA_FILE, missing)) {
        // Kept apart from the text so that an empty atlas.json differs from none: the empty one
        // later fails as invalid JSON.
        source.hasMetadata = true;
        if (!ReadText(folder / METADATA_FILE, source.metadata))
            return fail("cannot read " + (folder / METADATA_FILE).string());
    }
    source.svgs.reserve(files.size());
    for (const auto& file : files) {
        // Unreadable files get a slot too, so BuildPackedAtlas can warn about them in file order.
        AtlasSource::Svg& svg = source.svgs.emplace_back();
        svg.name = file.stem().string();
        svg.fileName = file.filename().string();
        svg.readable = ReadText(file, svg.text);
        if (!svg.readable) svg.text.clear();
    }
    out = std::move(source);
    return true;
}

bool BuildPackedAtlas(const AtlasSource& source, float scaleFactor, const PackingOptions& options,
                      PackedAtlas& out, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Values come from three levels: built-in, top level of atlas.json, then the sprite's own
    // entry. With pixelsPerUnit 200 at the top and only a pivot under a sprite, that sprite gets
    // 200 and its own pivot.
    Meta defaults;
    nlohmann::json perSprite = nlohmann::json::object();
    if (source.hasMetadata) {
        // The false argument turns exceptions off; a parse error comes back as a discarded value.
        nlohmann::json meta = nlohmann::json::parse(source.metadata, nullptr, false);
        if (meta.is_discarded())
            return fail((source.folder / METADATA_FILE).string() + " is not valid JSON");
        std::string why;
        if (!ReadMeta(meta, defaults, METADATA_FILE, &why)) return fail(why);
        if (auto it = meta.find("sprites"); it != meta.end()) {
            if (!it->is_object())
                return fail(std::string(METADATA_FILE) + ".sprites must be an object");
            perSprite = *it;
        }
    }
    // Every sprite's metadata first: a malformed entry fails the load before anything is drawn.
    std::vector<Meta> metas(source.svgs.size(), defaults);
    for (std::size_t i = 0; i < source.svgs.size(); ++i) {
        const std::string& name = source.svgs[i].name;
        if (auto it = perSprite.find(name); it != perSprite.end()) {
            std::string why;
            if (!ReadMeta(*it, metas[i], std::string(METADATA_FILE) + ".sprites." + name, &why))
                return fail(why);
        }
    }

    // These views borrow the source's strings, which must stay unchanged until rasterising is
    // done.
    std::vector<std::string_view> texts;
    std::vector<std::size_t> drawn;  // the source index of every text
    for (std::size_t i = 0; i < source.svgs.size(); ++i) {
        if (!source.svgs[i].readable) continue;
        texts.push_back(source.svgs[i].text);
        drawn.push_back(i);
    }
    std::vector<SvgRaster> rasters = RasterizeSvgs(texts, scaleFactor, options.threads);

    // Gathered in file order whatever thread drew what, so packing and warnings never vary.
    std::vector<std::string> warnings;
    std::vector<Entry> entries;
    for (std::size_t i = 0, next = 0; i < source.svgs.size(); ++i) {
        const AtlasSource::Svg& svg = source.svgs[i];
        if (!svg.readable) {
            warnings.push_back(svg.fileName + ": cannot read");
            continue;
        }
        // next advances only for readable files, and before the ok test. If the second of three
        // files is unreadable, the third uses rasters[1].
        SvgRaster& raster = rasters[next++];
        if (!raster.ok) {
            warnings.push_back(svg.fileName + ": " + raster.error);
            continue;
        }
        // Pack depends on this limit. With padding 2 and a 2048 page, the largest side accepted is
        // 2044.
        if (raster.image.width + 2 * options.padding > options.maxTextureSize ||
            raster.image.height + 2 * options.padding > options.maxTextureSize) {
            warnings.push_back(svg.fileName + ": larger than a texture page");
            continue;
        }
        entries.push_back({svg.name, std::move(raster.image), metas[i]});
    }
    if (entries.empty()) {
        std::string why = "no sprite could be made from " + source.folder.string();
        if (!warnings.empty()) why += " (" + warnings.front() + ")";
        return fail(why);
    }

    // Pointers are taken once entries has stopped growing, since a reallocation would leave them
    // dangling. Pack sorts only the pointers, so entries keeps file order.
    std::vector<Entry*> order;
    for (Entry& e : entries) order.push_back(&e);
    auto pageSizes = Pack(order, options.padding, options.maxTextureSize);

    PackedAtlas packed;
    std::size_t total = 0;
    for (auto [w, h] : pageSizes) {
        packed.pages.push_back({w, h, total});
        total += static_cast<std::size_t>(w) * h * 4;
    }
    packed.pixels = std::make_unique<std::uint8_t[]>(total);  // cleared: padding stays clear
    packed.pixelBytes = total;
    for (const Entry& e : entries) {
        const PackedAtlas::Page& page = packed.pages[static_cast<std::size_t>(e.page)];
        Blit(packed.pixels.get() + page.offset, page.width, page.height, e, options.padding);
    }
    // Names in the folder are unique and sorted, and so is the table.
    for (const Entry& e : entries) {
        const PackedAtlas::Page& page = packed.pages[static_cast<std::size_t>(e.page)];
        PackedSprite& s = packed.sprites.emplace_back();
        s.name = e.name;
        s.page = e.page;
        s.rect = {e.x, e.y, e.image.width, e.image.height};
        // The coordinates span the image without its padding: 96 pixels at x = 2 on a page 100
        // wide give 0.02 to 0.98. v grows downwards with the rows.
        s.u0 = static_cast<float>(e.x) / page.width;
        s.v0 = static_cast<float>(e.y) / page.height;
        s.u1 = static_cast<float>(e.x + e.image.width) / page.width;
        s.v1 = static_cast<float>(e.y + e.image.height) / page.height;
        s.pivot = e.meta.pivot;
        // Scaling this along with the raster keeps the sprite's world size: 200 SVG units at 100
        // per unit are 2 world units, and at scale 2 that is 400 pixels at 200 per unit.
        s.pixelsPerUnit = e.meta.pixelsPerUnit * scaleFactor;
        for (int k = 0; k < 4; ++k) s.border[k] = e.meta.border[k] * scaleFactor;
    }
    packed.warnings = std::move(warnings);
    out = std::move(packed);
    return true;
}

}  // namespace engine::render
