#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "audio/clip_recipe.h"
#include "audio/clip_renderer.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/storage.h"

namespace audio {

// Rendered clips on disk, one file per clip, named by a key that digests everything that
// produced the samples: the recipe, the SoundFont (for notes), the renderers' fixed settings
// and the file format. Changing any of these makes a new key; an old file is simply never
// asked for again.
//
// File (little-endian): "GZCL", format version (u32), key (u64), channels (u32), sample rate
// (u32), frames (u64), checksum of the samples (u64, PayloadChecksum), then frames x channels signed
// 16-bit samples. Files are written whole and atomically (Storage), so a crash never leaves a
// torn clip; a file that is not a regular file, is larger than FileCaps::CLIP, or whose header,
// size or checksum does not match is a miss, and the clip is rendered and stored again. Safe to
// use from one thread at a time per file.
class ClipCache {
public:
    // Bump when what a recipe renders to changes without the recipe changing (a renderer
    // fix, a new finishing step, another file layout).
    static constexpr std::uint32_t FORMAT_VERSION = 2;  // 2: the samples' checksum

    explicit ClipCache(std::filesystem::path folder) : storage_(std::move(folder)) {}
    // <user cache folder>/audio ($XDG_CACHE_HOME/gizmodrome/audio or ~/.cache/gizmodrome/audio).

    const std::filesystem::path& Folder() const { return storage_.Folder(); }

    static std::uint64_t Key(const ClipRecipe& recipe, const ClipRenderer& renderer);
    static std::string FileName(std::uint64_t key);

    // The stored clip, or nothing when there is none or it is unusable.
    engine::audio::AudioClipPtr Load(std::uint64_t key, std::string name) const;
    // The clip a cache file's bytes hold, or nothing when they are not one for `key`.
    static engine::audio::AudioClipPtr Decode(std::span<const std::uint8_t> bytes,
                                              std::uint64_t key, std::string name);
    static std::uint64_t PayloadChecksum(std::span<const std::uint8_t> payload);
    // False when the file cannot be written (the game plays on with the clip in memory).
    bool Store(std::uint64_t key, const engine::audio::AudioClip& clip);

private:
    engine::platform::Storage storage_;
};

}  // namespace audio
