/*
 * Turns an atlas and sprite name into pixels on a cairo context. A draw call looks up the sprite's
 * manifest entry for size, pivot or borders, and asks for a raster, which is made from the parsed
 * SVG on first use and then kept. Both caches also remember failures as null, so a broken or
 * absent SVG is tried once per painter. The drawing methods save and restore the context, so their
 * transforms, clips and sources do not leak into the caller's drawing.
 */
#include "tools/atlas_preview/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tools {

namespace {

// Gives "UI/button" for atlas UI and sprite button, so equal sprite names in different atlases
// stay apart in the caches.
std::string Key(std::string_view atlas, std::string_view name) {
    return std::string(atlas) + "/" + std::string(name);
}

}  // namespace

SpritePainter::SpritePainter(const themes::SpriteManifest& manifest,
                             const themes::ThemeArtFolder& theme, double scale)
    : manifest_(manifest), theme_(theme), scale_(scale) {}

SpritePainter::~SpritePainter() {
    // The cache owns its surfaces, so pointers obtained from Raster end with the painter. Null
    // entries stand for sprites that could not be drawn.
    for (auto& [key, surface] : rasters_) {
        if (surface) cairo_surface_destroy(surface);
    }
}

const themes::SpriteEntry* SpritePainter::Entry(std::string_view atlas,
                                                std::string_view name) const {
    const themes::AtlasEntry* a = manifest_.FindAtlas(atlas);
    return a ? a->Find(name) : nullptr;
}

// The fallback of 1 applies to an unknown atlas; Size never gets that far, since Entry has already
// failed.
float SpritePainter::PixelsPerUnit(std::string_view atlas) const {
    const themes::AtlasEntry* a = manifest_.FindAtlas(atlas);
    return a ? a->pixelsPerUnit : 1.0f;
}

bool SpritePainter::Size(std::string_view atlas, std::string_view name, double& w,
                         double& h) const {
    const themes::SpriteEntry* entry = Entry(atlas, name);
    if (!entry) return false;
    // World units times pixels per unit times scale: 2.5 units at 100 pixels per unit and scale
    // 0.5 give 125 pixels. The result is not rounded, unlike the raster's own size, and w and h
    // stay untouched when the sprite is unknown.
    w = entry->width * PixelsPerUnit(atlas) * scale_;
    h = entry->height * PixelsPerUnit(atlas) * scale_;
    return true;
}

const SvgDocument* SpritePainter::Doc(std::string_view atlas, std::string_view name) {
    const std::string key = Key(atlas, name);
    auto it = docs_.find(key);
    if (it == docs_.end()) {
        auto doc = std::make_unique<SvgDocument>();
        // A failed load is stored as a null document, so the file is not read again on later
        // calls.
        if (!doc->Load(theme_.SpritePath(atlas, name))) doc.reset();
        it = docs_.emplace(key, std::move(doc)).first;
    }
    return it->second.get();
}

cairo_surface_t* SpritePainter::Raster(std::string_view atlas, std::string_view name, double grow) {
    // The grow factor is part of the key because each size is rasterised from the vector data
    // afresh. to_string writes six decimals, so factors that differ only beyond those share a
    // raster.
    const std::string key = Key(atlas, name) + "@" + std::to_string(grow);
    auto it = rasters_.find(key);
    if (it == rasters_.end()) {
        const SvgDocument* doc = Doc(atlas, name);
        it = rasters_.emplace(key, doc ? doc->Rasterize(scale_ * grow) : nullptr).first;
    }
    return it->second;
}

bool SpritePainter::Draw(cairo_t* cr, std::string_view atlas, std::string_view name, double x,
                         double y, double degrees, double grow, double alpha) {
    const themes::SpriteEntry* entry = Entry(atlas, name);
    double w = 0, h = 0;
    if (!entry || !Size(atlas, name, w, h)) return false;
    // Like the game: rasterise upright at the drawn size, then place and turn the picture.
    cairo_surface_t* surface = Raster(atlas, name, grow);
    if (!surface) return false;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Anticlockwise on screen is a negative angle in cairo's y-down space.
    cairo_rotate(cr, -degrees * std::numbers::pi / 180.0);
    // The pivot is a fraction measured from the bottom left, while cairo measures down from the
    // top, hence 1 - pivot[1]. With pivot (0.5, 0.25) and a drawn size of 100 x 80 the picture
    // starts at (-50, -60), which puts the pivot on the origin that was moved to (x, y). The size
    // comes from the manifest, so placement is exact only if the SVG has that size too.
    cairo_set_source_surface(cr, surface, -entry->pivot[0] * w * grow,
                             -(1.0 - entry->pivot[1]) * h * grow);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

double SpritePainter::Lightness(std::string_view atlas, std::string_view name, double u, double v) {
    cairo_surface_t* surface = Raster(atlas, name);
    if (!surface) return 0.0;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // The clamp keeps u = 1 inside the picture: at a width of 50 it would give column 50, and the
    // last one is 49.
    const int x = std::clamp(static_cast<int>(u * w), 0, w - 1);
    const int y = std::clamp(static_cast<int>(v * h), 0, h - 1);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(
        data + y * cairo_image_surface_get_stride(surface) + x * 4);
    // premultiplied ARGB32: these are already weighted by alpha
    const double r = (pixel >> 16 & 0xff) / 255.0, g = (pixel >> 8 & 0xff) / 255.0,
                 b = (pixel & 0xff) / 255.0;
    // The Rec. 709 luma weights, applied to the stored values without undoing gamma. White at half
    // alpha comes out near 0.5.
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

bool SpritePainter::DrawSliced(cairo_t* cr, std::string_view atlas, std::string_view name, double x,
                               double y, double w, double h) {
    const themes::SpriteEntry* entry = Entry(atlas, name);
    cairo_surface_t* surface = Raster(atlas, name);
    if (!entry || !surface) return false;
    const double sw = cairo_image_surface_get_width(surface);
    const double sh = cairo_image_surface_get_height(surface);
    // Borders are SVG pixels; on screen they keep their size at the painter's scale.
    const double l = entry->border[0] * scale_, b = entry->border[1] * scale_;
    const double r = entry->border[2] * scale_, t = entry->border[3] * scale_;
    // The cuts split source and target into three columns and three rows. With a raster 100 wide,
    // side borders of 20 and w = 300, the source columns are 20, 60 and 20 and the target columns
    // 20, 260 and 20, so only the middle is stretched.
    const double srcX[4] = {0, l, sw - r, sw};
    const double srcY[4] = {0, t, sh - b, sh};
    const double dstX[4] = {x, x + l, x + w - r, x + w};
    const double dstY[4] = {y, y + t, y + h - b, y + h};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double sW = srcX[i + 1] - srcX[i], sH = srcY[j + 1] - srcY[j];
            const double dW = dstX[i + 1] - dstX[i], dH = dstY[j + 1] - dstY[j];
            // A zero border gives an empty column or row, and a target narrower than its two
            // borders gives a negative middle. Skipping both avoids a division by zero and a
            // mirrored scale.
            if (sW <= 0 || sH <= 0 || dW <= 0 || dH <= 0) continue;
            cairo_save(cr);
            cairo_rectangle(cr, dstX[i], dstY[j], dW, dH);
            // The clip is set before the scaling and confines the paint below, which would
            // otherwise cover the whole context.
            cairo_clip(cr);
            cairo_translate(cr, dstX[i], dstY[j]);
            cairo_scale(cr, dW / sW, dH / sH);
            cairo_set_source_surface(cr, surface, -srcX[i], -srcY[j]);
            // Stretching samples slightly past the picture's edge; PAD repeats the edge pixel
            // there, where the default would blend in transparency.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    return true;
}

bool SpritePainter::Tile(cairo_t* cr, std::string_view atlas, std::string_view name, double x,
                         double y, double w, double h) {
    cairo_surface_t* surface = Raster(atlas, name);
    if (!surface) return false;
    cairo_save(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // A pattern matrix maps from the context to the pattern, so the shift is negative: the point
    // (x, y) lands on (0, 0) of the tile.
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // Drops only the reference made here; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
    return true;
}

}  // namespace tools
