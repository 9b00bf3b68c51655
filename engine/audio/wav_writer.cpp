/*
 * Builds a WAV file as bytes in memory and, on request, puts them on disk in a single write. The
 * Put helpers append to one vector, so the order of calls in EncodeWav is the file layout: a
 * 44-byte header, then the samples.
 */
#include "engine/audio/wav_writer.h"

#include <fstream>

namespace engine::audio {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, which gives little-endian bytes on any host: 0x00010203 is appended as 03 02 01
// 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A four-character literal has five chars with its terminating zero, which is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.SampleBytes());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: the 36 remaining header bytes plus the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);  // bytes per second
    Put16(out, channels * 2);         // bytes per frame
    Put16(out, 16);                   // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t sample : clip.Pcm()) {
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out buffered write errors; a failed open also leaves the stream false
    // here.
    return static_cast<bool>(file.flush());
}

}  // namespace engine::audio
