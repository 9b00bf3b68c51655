/*
 * Turns SVG text into straight-alpha RGBA images with librsvg and cairo. A document is parsed,
 * measured and drawn into a premultiplied cairo surface, then its pixels are converted to straight
 * alpha and the colours at transparent edges are filled in. The batch call runs that same path for
 * many documents, with threads sharing nothing but an atomic counter and each writing to its own
 * result slot. Failures are returned as false with a text, and the error pointer may be null.
 */
#include "engine/render/sdl/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <system_error>
#include <thread>

namespace engine::render {

namespace {

// An RsvgHandle is a reference-counted GObject, so giving up ownership means dropping our one
// reference rather than deleting it.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// The text is passed with its length, so it need not end in a zero byte. On failure the GError
// belongs to us: its message is copied out before it is freed, and the returned handle is null.
Handle Open(std::string_view svgText, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()),
                                              svgText.size(), &gerror);
    if (!h) {
        if (error) *error = gerror ? gerror->message : "cannot parse SVG";
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    return Handle(h);
}

// A document can parse and still have no usable pixel size, for example when its width is a
// percentage. Zero sizes are refused too, so callers can rely on both values being positive after
// true.
bool IntrinsicSize(RsvgHandle* h, double& width, double& height, std::string* error) {
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &width, &height) || width <= 0 ||
        height <= 0) {
        if (error) *error = "the SVG has no width and height in pixels";
        return false;
    }
    return true;
}

// Straight colour of a fully transparent pixel from its opaque-ish neighbours, so bilinear
// filtering at an edge blends towards the sprite's own colour instead of black.
void BleedEdges(Image& image) {
    const int w = image.width, h = image.height;
    Image source = image;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.At(x, y);
            if (p[3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* q = source.At(nx, ny);
                    // Transparent neighbours carry no colour and are left out. Since alpha is
                    // never changed here, the fill reaches just one pixel beyond the visible
                    // shape.
                    if (q[3] == 0) continue;
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    ++n;
                }
            }
            // With no visible pixel around it the pixel stays 0,0,0,0, and the division below
            // never sees zero.
            if (n == 0) continue;
            // A plain average that ignores the neighbours' alpha: reds of 200 and 255 give 455 / 2
            // = 227.
            p[0] = static_cast<std::uint8_t>(r / n);
            p[1] = static_cast<std::uint8_t>(g / n);
            p[2] = static_cast<std::uint8_t>(b / n);
        }
    }
}

}  // namespace

bool SvgSize(std::string_view svgText, double& width, double& height, std::string* error) {
    Handle h = Open(svgText, error);
    return h && IntrinsicSize(h.get(), width, height, error);
}

// The output image is assigned only after drawing succeeded, so a failed call leaves the caller's
// image as it was.
bool RasterizeSvg(std::string_view svgText, float scale, Image& out, std::string* error) {
    Handle h = Open(svgText, error);
    double svgW = 0, svgH = 0;
    if (!h || !IntrinsicSize(h.get(), svgW, svgH, error)) return false;
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0f)) {
        if (error) *error = "scale must be positive";
        return false;
    }
    // The small subtraction keeps float noise from adding a pixel: 30 units at 0.1f come to
    // 3.00000004, which would round up to 4 but gives 3 here. A real fraction still rounds up, so
    // 101 units at 0.5 give 51.
    int w = static_cast<int>(std::ceil(svgW * scale - 1e-6));
    int hgt = static_cast<int>(std::ceil(svgH * scale - 1e-6));
    w = w < 1 ? 1 : w;
    hgt = hgt < 1 ? 1 : hgt;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hgt);
    // Cairo reports a failed creation through the surface's status, not a null pointer, so the
    // status must be checked before drawing.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // The viewport keeps the unrounded size, so the art is not stretched to whole pixels: a width
    // of 50.5 in a 51-pixel image leaves the last column half covered.
    RsvgRectangle viewport{0.0, 0.0, svgW * scale, svgH * scale};
    GError* gerror = nullptr;
    gboolean ok = rsvg_handle_render_document(h.get(), cr, &viewport, &gerror);
    cairo_destroy(cr);
    if (!ok) {
        if (error) *error = gerror ? gerror->message : "cannot render SVG";
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo requires a flush before the pixel memory is read directly, as drawing may still be
    // pending.
    cairo_surface_flush(surface);

    // Premultiplied native-endian 0xAARRGGBB words -> straight RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may exceed four times the width, so rows are found by stride and
    // not by width.
    int stride = cairo_image_surface_get_stride(surface);
    out = Image(w, hgt);
    for (int y = 0; y < hgt; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = row[x];
            std::uint32_t a = px >> 24;
            std::uint8_t* p = out.At(x, y);
            p[3] = static_cast<std::uint8_t>(a);
            if (a == 0) continue;  // stays 0,0,0,0 until the bleed pass
            // Divides the alpha back out, rounding to nearest: c = 64 with a = 128 gives (16320 +
            // 64) / 128 = 128. The cap holds the result in a byte should a channel exceed its
            // alpha.
            auto un = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
            };
            p[0] = un((px >> 16) & 0xFF);
            p[1] = un((px >> 8) & 0xFF);
            p[2] = un(px & 0xFF);
        }
    }
    // The row pointers point into the surface, so it is released only after the last pixel is
    // copied. Bleeding comes last because it reads the finished alpha of neighbours on all sides.
    cairo_surface_destroy(surface);
    BleedEdges(out);
    return true;
}

std::vector<SvgRaster> RasterizeSvgs(std::span<const std::string_view> svgTexts, float scale,
                                     int threads) {
    // Sized once before any thread starts, so the slots never move while they are being written.
    std::vector<SvgRaster> results(svgTexts.size());
    // Every thread takes the next document not yet taken and writes only that document's slot,
    // so the outcome does not depend on which thread drew what.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < svgTexts.size(); i = next++) {
            SvgRaster& r = results[i];
            r.ok = RasterizeSvg(svgTexts[i], scale, r.image, &r.error);
        }
    };
    // The library may report 0 when the number of hardware threads is unknown.
    unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // Never below 1, even for an empty batch or a negative request: 8 threads wanted, 4 in
    // hardware and 3 documents give 3, the calling thread and two helpers.
    std::size_t count =
        std::min<std::size_t>({static_cast<std::size_t>(std::max(1, threads)), hardware,
                               std::max<std::size_t>(1, svgTexts.size())});
    std::vector<std::thread> workers;
    workers.reserve(count - 1);
    for (std::size_t t = 1; t < count; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers then; the calling thread still finishes everything
        }
    }
    work();
    // The helpers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& w : workers) w.join();
    return results;
}

int DefaultRasterThreads() {
    // The menu's atlases are drawn before the first frame when nothing is cached: more
    // threads shorten that wait roughly in proportion up to about eight.
    constexpr unsigned FEW = 8;
    // An unknown count of 0 becomes 1, 4 stays 4 and 32 becomes 8.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, FEW));
}

// Both versions come from the libraries loaded at run time, not from the headers compiled against.
std::string RasterizerVersion() {
    return "librsvg " + std::to_string(rsvg_major_version) + "." +
           std::to_string(rsvg_minor_version) + "." + std::to_string(rsvg_micro_version) +
           ", cairo " + cairo_version_string();
}

}  // namespace engine::render
