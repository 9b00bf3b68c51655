#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine::render {

// Draws an SVG document with librsvg into a straight-alpha RGBA image. The image is the
// document's intrinsic size (its width and height attributes, in pixels) times scale, rounded
// up to whole pixels. Cairo renders premultiplied ARGB; the pixels are un-premultiplied here,
// once, so the renderer can blend them as straight alpha. Fully transparent pixels take the
// colour of an opaque neighbour so linear filtering shows no dark fringe at edges.
// False with a reason when the document cannot be parsed or has no size.
bool RasterizeSvg(std::string_view svgText, float scale, Image& out, std::string* error = nullptr);

// Intrinsic size of a document in pixels, without drawing it. False when it has none.
bool SvgSize(std::string_view svgText, double& width, double& height, std::string* error = nullptr);

// One document's outcome in a batch: the image, or why there is none.
struct SvgRaster {
    bool ok = false;
    Image image;
    std::string error;
};

// Rasterises every document at the scale, as RasterizeSvg does, on up to `threads` threads (the
// calling one included; at most the machine's hardware threads and one per document). Each
// document is parsed and drawn by one thread with its own librsvg handle and cairo surface.
// results[i] always belongs to svgTexts[i] and holds the same pixels the serial call gives,
// whatever thread drew it. When no thread can be started, the calling thread does it all.
std::vector<SvgRaster> RasterizeSvgs(std::span<const std::string_view> svgTexts, float scale,
                                     int threads);

// How many threads RasterizeSvgs uses when the caller has no preference: a few, since each one
// costs librsvg some start-up and the sprite sets are small.
int DefaultRasterThreads();

// "librsvg 2.54.7, cairo 1.16.0": the libraries that decide the pixels, so anything stored
// from them can be told apart from what a newer library would draw.
std::string RasterizerVersion();

}  // namespace engine::render
