/*
 * Tests a theme's SVG files by really parsing and rasterising them, and returns what is wrong as
 * lines of text. CheckThemeSvgs walks the manifest, works out each sprite's size in pixels and
 * hands every file that exists to CheckSvgFile. That function goes from parsing to attributes to
 * size to drawing, and stops early once a later step would have nothing to work on. An empty list
 * means that no problem was found.
 */
#include "tools/atlas_preview/svg_check.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "tools/atlas_preview/svg_document.h"

namespace tools {

namespace {

// An absolute difference: against 100 pixels, 100.005 passes and 100.02 is reported.
constexpr double SIZE_TOLERANCE_PX = 0.01;

// The game rasterises at full size on tall screens and at half size otherwise.
constexpr double ATLAS_SCALES[] = {1.0, 0.5};

bool AnyPixelShows(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // The stride is in bytes and may exceed w * 4, so each row is located on the byte pointer
    // before the cast to pixels.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if (row[x] >> 24) return true;  // ARGB32: alpha in the top byte
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> CheckSvgFile(const std::string& label, const std::string& file,
                                      double expectedWidth, double expectedHeight) {
    std::vector<std::string> problems;
    SvgDocument doc;
    std::string error;
    if (!doc.Load(file, &error)) {
        problems.push_back(label + ": does not parse (" + error + ")");
        return problems;
    }
    if (!doc.hasWidth()) problems.push_back(label + ": no width");
    if (!doc.hasHeight()) problems.push_back(label + ": no height");
    if (!doc.hasViewBox()) problems.push_back(label + ": no viewBox");
    // A missing viewBox alone does not end the checks, but without a width and a height there is
    // no size to compare or rasterise.
    if (!doc.hasWidth() || !doc.hasHeight()) return problems;
    // expectedWidth alone decides whether both sides are compared. A mismatch is reported and the
    // drawing test still runs.
    if (expectedWidth > 0 && (std::fabs(doc.width() - expectedWidth) > SIZE_TOLERANCE_PX ||
                              std::fabs(doc.height() - expectedHeight) > SIZE_TOLERANCE_PX)) {
        std::ostringstream out;
        out << label << ": " << doc.width() << " x " << doc.height() << " px, the manifest says "
            << expectedWidth << " x " << expectedHeight;
        problems.push_back(out.str());
    }
    // Rasterize returns null for such a size, which the loop would report as a drawing failure at
    // each scale.
    if (doc.width() <= 0 || doc.height() <= 0) return problems;
    for (double scale : ATLAS_SCALES) {
        cairo_surface_t* surface = doc.Rasterize(scale);
        if (!surface) {
            problems.push_back(label + ": librsvg cannot draw it at scale " +
                               std::to_string(scale));
            // A drawing failure is listed for each scale it happens at, while an empty picture is
            // listed once and ends the loop. A picture that vanishes only at half size is caught
            // in the second round.
            continue;
        }
        const bool shows = AnyPixelShows(surface);
        cairo_surface_destroy(surface);
        if (!shows) {
            problems.push_back(label + ": draws nothing");
            break;
        }
    }
    return problems;
}

std::vector<std::string> CheckThemeSvgs(const themes::SpriteManifest& manifest,
                                        const themes::ThemeArtFolder& theme) {
    std::vector<std::string> problems;
    for (const themes::AtlasEntry& atlas : manifest.atlases()) {
        for (const themes::SpriteEntry& s : atlas.sprites) {
            const std::filesystem::path file = theme.SpritePath(atlas.name, s.name);
            std::error_code ec;
            // With an error_code, exists returns false on failure and does not throw, so a file
            // that cannot be examined is skipped as well.
            if (!std::filesystem::exists(file, ec)) continue;
            const std::string label = theme.themeName() + "/" + atlas.name + "/" + s.name;
            // World units become pixels at full atlas size: 1.28 units at 100 pixels per unit are
            // expected to be 128.
            for (std::string& p : CheckSvgFile(label, file.string(), s.width * atlas.pixelsPerUnit,
                                               s.height * atlas.pixelsPerUnit)) {
                problems.push_back(std::move(p));
            }
        }
    }
    return problems;
}

}  // namespace tools
