#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <cairo.h>

namespace tools {

// One SVG file parsed with librsvg, for the art tools and tests (the game rasterises its atlases
// in the engine). Move-only; owns its librsvg handle.
class SvgDocument {
  public:
    SvgDocument();
    ~SvgDocument();
    SvgDocument(SvgDocument&&) noexcept;
    SvgDocument& operator=(SvgDocument&&) noexcept;
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // False with librsvg's reason when the text is not a valid SVG document.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    bool LoadText(std::string_view text, std::string* error = nullptr);

    bool loaded() const { return impl_ != nullptr; }
    // Which of the root element's width, height and viewBox attributes are present (a width or
    // height in percent counts as absent: it gives the document no size of its own).
    bool hasWidth() const { return hasWidth_; }
    bool hasHeight() const { return hasHeight_; }
    bool hasViewBox() const { return hasViewBox_; }
    // The intrinsic size in pixels (at 96 dpi for physical units); 0 when it has none.
    double width() const { return width_; }
    double height() const { return height_; }

    // Draws the whole document into the rectangle (x, y, w, h) of cr, in cr's user units.
    bool Render(cairo_t* cr, double x, double y, double w, double h) const;
    // A new premultiplied ARGB32 surface of the document at its intrinsic size times scale
    // (rounded up); the caller destroys it. Null when the document has no size or librsvg fails
    // to draw it.
    cairo_surface_t* Rasterize(double scale) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool hasWidth_ = false;
    bool hasHeight_ = false;
    bool hasViewBox_ = false;
    double width_ = 0.0;
    double height_ = 0.0;

    // Takes ownership of a fresh RsvgHandle (kept as void* so callers need no librsvg headers).
    void Adopt(void* handle);
};

}  // namespace tools
