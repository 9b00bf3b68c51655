#include "audio/clip_cache.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "audio/digest.h"
#include "engine/audio/synth/synth.h"

namespace audio {
namespace {

// Samples go between file and clip with memcpy: the file's little-endian order is the machine's.
static_assert(std::endian::native == std::endian::little, "clip files are read and written in place");

constexpr std::array<std::uint8_t, 4> MAGIC = {'G', 'Z', 'C', 'L'};
constexpr std::size_t HEADER_BYTES = 4 + 4 + 8 + 4 + 4 + 8 + 8;
constexpr int MAX_SAMPLE_RATE = 384000;

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t Get(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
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
    // Bounded and type-checked: a folder, a device or a forged giant in the clip's place is a
    // miss (the clip is rendered again and the entry rewritten), never an allocation of its size.
    engine::platform::ReadFailure failure;
    auto bytes = storage_.ReadAll(FileName(key), engine::platform::FileCaps::CLIP, &failure);
    engine::audio::AudioClipPtr clip;
    if (bytes) clip = Decode(*bytes, key, std::move(name));
    if (!clip && (bytes || failure.kind != engine::platform::ReadFailure::Kind::Missing)) {
        // Dropped, so the clip rendered instead can be stored in its place.
        std::error_code ec;
        std::filesystem::remove_all(storage_.Folder() / FileName(key), ec);
    }
    return clip;
}

std::uint64_t ClipCache::PayloadChecksum(std::span<const std::uint8_t> payload) {
    // FNV-1a over 64-bit words with a shift folded in, so every bit reaches the result: eight
    // times the speed of byte-wise FNV (a song is megabytes, loaded on the worker thread).
    constexpr std::uint64_t PRIME = 0x100000001B3ull;
    std::uint64_t hash = 0xCBF29CE484222325ull ^ payload.size();
    std::size_t at = 0;
    for (; at + 8 <= payload.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, payload.data() + at, sizeof word);
        hash = (hash ^ word) * PRIME;
        hash ^= hash >> 29;
    }
    for (; at < payload.size(); ++at) hash = (hash ^ payload[at]) * PRIME;
    return hash;
}

engine::audio::AudioClipPtr ClipCache::Decode(std::span<const std::uint8_t> bytes,
                                              std::uint64_t key, std::string name) {
    const std::size_t size = bytes.size();
    if (size < HEADER_BYTES) return nullptr;
    if (!std::equal(MAGIC.begin(), MAGIC.end(), bytes.begin()) || Get(bytes, 4, 4) != FORMAT_VERSION ||
        Get(bytes, 8, 8) != key) {
        return nullptr;
    }
    const auto channels = static_cast<int>(Get(bytes, 16, 4));
    const auto sampleRate = static_cast<int>(Get(bytes, 20, 4));
    const std::uint64_t frames = Get(bytes, 24, 8);
    const std::uint64_t checksum = Get(bytes, 32, 8);
    const std::size_t payload = size - HEADER_BYTES;
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || sampleRate > MAX_SAMPLE_RATE ||
        payload % (2 * static_cast<std::size_t>(channels)) != 0 ||
        frames != payload / 2 / static_cast<std::size_t>(channels)) {
        return nullptr;
    }
    const std::uint8_t* data = bytes.data() + HEADER_BYTES;
    // Damage inside the samples would otherwise play as clicks until the cache is cleared.
    if (PayloadChecksum({data, payload}) != checksum) return nullptr;
    // The file holds the clip's own 16-bit samples: one copy, no conversion.
    std::vector<std::int16_t> samples(payload / 2);
    std::memcpy(samples.data(), data, payload);
    return engine::audio::AudioClip::FromPcm16(std::move(samples), channels, sampleRate, std::move(name));
}

bool ClipCache::Store(std::uint64_t key, const engine::audio::AudioClip& clip) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_BYTES + clip.SampleBytes());
    bytes.insert(bytes.end(), MAGIC.begin(), MAGIC.end());
    Put(bytes, FORMAT_VERSION, 4);
    Put(bytes, key, 8);
    Put(bytes, static_cast<std::uint64_t>(clip.Channels()), 4);
    Put(bytes, static_cast<std::uint64_t>(clip.SampleRate()), 4);
    Put(bytes, clip.Frames(), 8);
    Put(bytes, 0, 8);  // the payload's checksum, filled in below
    const auto* pcm = reinterpret_cast<const std::uint8_t*>(clip.Data());
    bytes.insert(bytes.end(), pcm, pcm + clip.SampleBytes());
    const std::uint64_t checksum = PayloadChecksum(
        std::span<const std::uint8_t>(bytes.data() + HEADER_BYTES, bytes.size() - HEADER_BYTES));
    for (int i = 0; i < 8; ++i) bytes[32 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(checksum >> (8 * i));
    return storage_.WriteAll(FileName(key), bytes);
}

}  // namespace audio
