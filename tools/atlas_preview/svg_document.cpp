/*
 * Wraps a librsvg handle so that the rest of the tool sees plain sizes and cairo surfaces. Loading
 * reads the text, parses it and records the root's attributes and pixel size in the object.
 * Rendering then works from the handle and that stored size, so a document has to be loaded before
 * Render or Rasterize can succeed.
 */
#include "tools/atlas_preview/svg_document.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <librsvg/rsvg.h>

namespace tools {

// Holds the single reference to the handle and gives it back when the document is destroyed or
// loaded again.
struct SvgDocument::Impl {
    RsvgHandle* handle = nullptr;
    ~Impl() {
        if (handle) g_object_unref(handle);
    }
};

// These are defaulted here and not in the header because unique_ptr needs the complete Impl to
// destroy it.
SvgDocument::SvgDocument() = default;
SvgDocument::~SvgDocument() = default;
SvgDocument::SvgDocument(SvgDocument&&) noexcept = default;
SvgDocument& SvgDocument::operator=(SvgDocument&&) noexcept = default;

bool SvgDocument::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    // Returning here leaves a document loaded earlier in place; LoadText, in contrast, clears it
    // before parsing.
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), error);
}

bool SvgDocument::LoadText(std::string_view text, std::string* error) {
    impl_.reset();
    hasWidth_ = hasHeight_ = hasViewBox_ = false;
    width_ = height_ = 0.0;
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                   text.size(), &gerror);
    if (!handle) {
        if (error) *error = gerror ? gerror->message : "librsvg could not parse the document";
        // librsvg passes ownership of the error to the caller, so its message is copied out before
        // it is freed.
        if (gerror) g_error_free(gerror);
        return false;
    }
    Adopt(handle);
    return true;
}

void SvgDocument::Adopt(void* raw) {
    auto impl = std::make_unique<Impl>();
    impl->handle = static_cast<RsvgHandle*>(raw);
    // Must come before the size query below, which converts physical units with it: one inch
    // becomes 96 pixels.
    rsvg_handle_set_dpi(impl->handle, 96.0);
    gboolean hasW = FALSE, hasH = FALSE, hasVb = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle vb{};
    rsvg_handle_get_intrinsic_dimensions(impl->handle, &hasW, &w, &hasH, &h, &hasVb, &vb);
    // librsvg 2.54 reports a width and height even when the attributes are absent (they default
    // to 100%); a size in percent gives no intrinsic size, so it counts as absent here.
    hasWidth_ = hasW && w.unit != RSVG_UNIT_PERCENT;
    hasHeight_ = hasH && h.unit != RSVG_UNIT_PERCENT;
    hasViewBox_ = hasVb;
    gdouble pw = 0, ph = 0;
    // The call fails when the document has no size of its own, and the sizes then keep the 0 that
    // LoadText set.
    if (rsvg_handle_get_intrinsic_size_in_pixels(impl->handle, &pw, &ph)) {
        width_ = pw;
        height_ = ph;
    }
    impl_ = std::move(impl);
}

bool SvgDocument::Render(cairo_t* cr, double x, double y, double w, double h) const {
    if (!impl_) return false;
    RsvgRectangle viewport{x, y, w, h};
    GError* gerror = nullptr;
    const bool ok = rsvg_handle_render_document(impl_->handle, cr, &viewport, &gerror);
    if (gerror) g_error_free(gerror);
    return ok;
}

cairo_surface_t* SvgDocument::Rasterize(double scale) const {
    if (!impl_ || width_ <= 0 || height_ <= 0) return nullptr;
    // Rounds up so that a partly covered last pixel is kept: 16.5 becomes 17. Taking off a
    // millionth stops rounding noise from adding an empty pixel, so 64.0000001 stays 64.
    const int pw = static_cast<int>(std::ceil(width_ * scale - 1e-6));
    const int ph = static_cast<int>(std::ceil(height_ * scale - 1e-6));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    // Drawn at the exact size and not the rounded one, so the picture is not stretched to fill the
    // last pixel.
    const bool ok = Render(cr, 0, 0, width_ * scale, height_ * scale);
    cairo_destroy(cr);
    if (!ok) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Finishes pending drawing before callers read the pixels directly.
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace tools
