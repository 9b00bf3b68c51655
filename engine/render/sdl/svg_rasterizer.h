#pragma once

#include <string>
#include <string_view>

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

}  // namespace engine::render
