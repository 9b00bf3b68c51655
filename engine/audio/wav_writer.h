#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// RIFF WAVE, 16-bit PCM, the clip's own channels and rate: for tools and tests to listen to a
// render. The clip's 16-bit samples are written as they are.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);
// Writes EncodeWav(clip) to `path`; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine::audio
