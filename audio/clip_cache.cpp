#include "audio/clip_cache.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "audio/digest.h"
#include "engine/audio/synth/synth.h"

namespace audio {
namespace {

constexpr std::array<std::uint8_t, 4> MAGIC = {'G', 'Z', 'C', 'L'};
constexpr std::size_t HEADER_BYTES = 4 + 4 + 8 + 4 + 4 + 8;

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t Get(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

}  // namespace

std::uint64_t ClipCache::Key(const ClipRecipe& recipe, const ClipRenderer& renderer) {
    Digest digest;
    digest.Add(static_cast<std::uint64_t>(FORMAT_VERSION)).Add(recipe.Hash());
    digest.Add(engine::audio::Synth::SAMPLE_RATE);
    if (recipe.UsesSoundFont()) {
        digest.Add(renderer.SoundFontPath());
        digest.Add(engine::audio::NoteRenderer::GAIN).Add(engine::audio::NoteRenderer::SAMPLE_RATE);
    }
    return digest.Value();
}

std::string ClipCache::FileName(std::uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.clip", static_cast<unsigned long long>(key));
    return name;
}

engine::audio::AudioClipPtr ClipCache::Load(std::uint64_t key, std::string name) const {
    // One read of the whole file (a song is several megabytes; reading it through a stream
    // iterator costs more than the rest of the load together).
    std::ifstream in(storage_.Folder() / FileName(key), std::ios::binary | std::ios::ate);
    if (!in) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(in.tellg());
    if (size < HEADER_BYTES) {
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(size);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return nullptr;
    }
    if (!std::equal(MAGIC.begin(), MAGIC.end(), bytes.begin()) || Get(bytes, 4, 4) != FORMAT_VERSION ||
        Get(bytes, 8, 8) != key) {
        return nullptr;
    }
    const auto channels = static_cast<int>(Get(bytes, 16, 4));
    const auto sampleRate = static_cast<int>(Get(bytes, 20, 4));
    const std::uint64_t frames = Get(bytes, 24, 8);
    const std::size_t payload = size - HEADER_BYTES;
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || payload % (2 * static_cast<std::size_t>(channels)) != 0 ||
        frames != payload / 2 / static_cast<std::size_t>(channels)) {
        return nullptr;
    }
    std::vector<float> samples(payload / 2);
    const std::uint8_t* data = bytes.data() + HEADER_BYTES;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
        samples[i] = static_cast<float>(value) / 32767.0f;
    }
    return engine::audio::AudioClip::Create(std::move(samples), channels, sampleRate, std::move(name));
}

bool ClipCache::Store(std::uint64_t key, const engine::audio::AudioClip& clip) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_BYTES + clip.Samples().size() * 2);
    bytes.insert(bytes.end(), MAGIC.begin(), MAGIC.end());
    Put(bytes, FORMAT_VERSION, 4);
    Put(bytes, key, 8);
    Put(bytes, static_cast<std::uint64_t>(clip.Channels()), 4);
    Put(bytes, static_cast<std::uint64_t>(clip.SampleRate()), 4);
    Put(bytes, clip.Frames(), 8);
    for (float sample : clip.Samples()) {
        const float clamped = std::fmax(-1.0f, std::fmin(1.0f, sample));
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        Put(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return storage_.WriteAll(FileName(key), bytes);
}

}  // namespace audio
