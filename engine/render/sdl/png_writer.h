#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine::render {

// PNG encoding with cairo's writer. The image's alpha is written as it is; screenshots pass
// opaque pixels.
bool EncodePng(const Image& image, std::vector<std::uint8_t>& png, std::string* error = nullptr);
// Writes a PNG file atomically (a temporary file beside it, then a rename), creating the
// folder when needed.
bool WritePng(const Image& image, const std::filesystem::path& file, std::string* error = nullptr);
// Reads a PNG back (tests, tools): straight-alpha RGBA.
bool ReadPng(const std::filesystem::path& file, Image& out, std::string* error = nullptr);

}  // namespace engine::render
