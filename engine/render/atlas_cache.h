#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/storage.h"
#include "engine/render/packed_atlas.h"
#include "engine/render/sprite_atlas.h"

namespace engine::render {

// Packed atlases on disk, so that a start with unchanged art draws no SVG at all. One file per
// atlas folder and scale, named by the folder and a key that digests everything that decides
// the pixels and the sprite table: every SVG's name and bytes, atlas.json, the scale, the
// padding and page size, the librsvg and cairo versions and this file format. Changed art makes
// a new key; storing it removes the folder's older files at that scale, so the cache holds at
// most one file per atlas folder and scale.
//
// File, little-endian:
//   "GZAT", format version (u32), key (u64), page count, sprite count, warning count (u32 each)
//   per page:    width, height (u32)
//   per sprite:  name, page (u32), rect x, y, width, height (i32), u0, v0, u1, v1, pivot x, y,
//                pixels per unit, borders left, bottom, right, top (f32)
//   per warning: text
//   every page's pixels, RGBA8 rows top to bottom, straight alpha, run-length coded: tokens
//                (u32) whose top bit marks a run of one pixel (4 bytes follow) and whose other
//                bits count pixels; without the bit, that many pixels follow as they are
//   checksum (u64) of every byte before it
// Texts are a length (u32) and that many bytes. A file whose magic, version, key, sizes,
// rectangles, pixel count or checksum do not match is a miss: damage never shows as wrong
// pixels. So is anything that is not a regular file of at most FileCaps::ATLAS bytes; a bad
// entry is removed on the miss, so the atlas packed instead takes its place. Files are written
// whole and atomically (Storage::WriteAll).
class AtlasCache {
  public:
    // Bump when what a folder packs into changes without its files changing (a packing or
    // bleeding fix, another file layout).
    static constexpr std::uint32_t FORMAT_VERSION = 1;
    static constexpr const char* EXTENSION = ".atlas";

    explicit AtlasCache(std::filesystem::path folder) : storage_(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return storage_.Folder(); }

    static std::uint64_t Key(const AtlasSource& source, AtlasScale scale,
                             const PackingOptions& options);
    // "Track.Components-<16 hex digits of the folder's path>-Lo-<16 hex digits of the key>.atlas"
    static std::string FileName(const std::filesystem::path& atlasFolder, AtlasScale scale,
                                std::uint64_t key);

    // The stored atlas, or nothing when there is none or it is unusable.
    std::optional<PackedAtlas> Load(const std::filesystem::path& atlasFolder, AtlasScale scale,
                                    std::uint64_t key) const;
    // The atlas a cache file's bytes hold, or nothing when they are not one for `key` (also when
    // its pages would decode to more than 512 MB, whatever the checksum says).
    static std::optional<PackedAtlas> Decode(std::span<const std::uint8_t> bytes, std::uint64_t key);
    // The trailing checksum of a file whose other bytes are `bytes`.
    static std::uint64_t Checksum(std::span<const std::uint8_t> bytes);
    // Writes the atlas, then removes the folder's files of other keys at the same scale. False
    // when it cannot be written (the atlas is still good in memory).
    bool Store(const std::filesystem::path& atlasFolder, AtlasScale scale, std::uint64_t key,
               const PackedAtlas& atlas);

  private:
    engine::platform::Storage storage_;
};

}  // namespace engine::render
