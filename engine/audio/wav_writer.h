#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// RIFF WAVE, 16-bit PCM, the clip's own channels and rate: for tools and tests to listen to a
// render. Samples beyond +-1 are clamped.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);
// Writes EncodeWav(clip) to `path`; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine::audio
