/*
 * Turns straight-alpha RGBA images into PNG bytes or files and back, with cairo doing the PNG
 * work. Cairo streams through small callbacks: encoding appends each chunk to a vector, decoding
 * hands out slices of a file already read into memory. Between the two, pixels are converted from
 * separate colour and alpha to cairo's premultiplied words, and the reverse on reading. Writing a
 * file encodes to memory first, so a failed encode touches nothing on disk. Failures return false
 * and fill the error text when the caller gave one.
 */
#include "engine/render/sdl/png_writer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/platform/storage.h"

namespace engine::render {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The read position in a file held in memory. It only borrows the vector, which has to outlive the
// cairo call that reads through it.
struct ReadCursor {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    // A request past the end fails whole, with no partial copy, so a truncated file ends as a
    // cairo read error.
    if (c->at + length > c->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(c->bytes->data() + c->at, length, data);
    c->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Failures before the encoding starts leave png as it was; a failure while cairo writes can leave
// it with part of a file.
bool EncodePng(const Image& image, std::vector<std::uint8_t>& png, std::string* error) {
    // The product is computed in size_t, and the size check keeps the loop below from reading past
    // the pixels: a 2 × 2 image needs 16 bytes.
    if (image.empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        if (error) *error = "empty image";
        return false;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Cairo keeps premultiplied 0xAARRGGBB words in native byte order.
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            std::uint32_t a = p[3];
            // Premultiplies with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100. At
            // alpha 255 the value comes back unchanged.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before it reads the
    // surface again.
    cairo_surface_mark_dirty(surface);
    png.clear();
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

bool WritePng(const Image& image, const std::filesystem::path& file, std::string* error) {
    std::vector<std::uint8_t> png;
    if (!EncodePng(image, png, error)) return false;
    // Through the data folder's atomic writer: a temporary name of this process created new
    // (never a fixed "<out>.tmp" that a link could send elsewhere), then renamed into place.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    platform::Storage storage(folder);
    platform::WriteFailure failure;
    if (!storage.WriteAll(file.filename().string(), png, &failure)) {
        if (error) *error = "cannot write " + failure.message;
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& file, Image& out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ReadCursor cursor{&bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadBytes, &cursor);
    // Cairo reports failure through the surface's status, not a null pointer, and the failed
    // surface is still released. The caller's image is untouched up to here.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (error)
            *error =
                std::string("not a PNG: ") + cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    out = Image(w, h);
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = row[x];
            // Without an alpha channel the top byte of the word carries no meaning, so the pixel
            // counts as opaque.
            std::uint32_t a = hasAlpha ? px >> 24 : 255;
            auto un = [a](std::uint32_t c) {
                // Undoes the premultiplying, with rounding. Low alpha has lost precision for good:
                // 200 stored as 100 at alpha 128 returns (25500 + 64) / 128 = 199. Alpha 0 has no
                // colour left and would divide by zero, and the cap holds values larger than their
                // alpha within a byte.
                return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
            };
            std::uint8_t* p = out.At(x, y);
            p[0] = static_cast<std::uint8_t>(un((px >> 16) & 0xFF));
            p[1] = static_cast<std::uint8_t>(un((px >> 8) & 0xFF));
            p[2] = static_cast<std::uint8_t>(un(px & 0xFF));
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace engine::render
