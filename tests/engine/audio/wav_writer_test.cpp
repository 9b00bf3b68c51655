/*
 * Encodes a short stereo clip in memory and checks the WAV bytes field by field: the 44-byte
 * header first, then the samples. The same clip then goes to disk, where the file must match the
 * encoded bytes exactly. A path in a folder that does not exist must make the write report
 * failure.
 */
#include "engine/audio/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // The top byte is widened to unsigned first: promoted to int, a value of 128 or more would not
    // fit after a shift by 24.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::int16_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST(WavWriter, WritesSixteenBitPcmWithClamping) {
    const AudioClipPtr clip = AudioClip::Create({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f}, 2, 22050);
    const std::vector<std::uint8_t> bytes = EncodeWav(*clip);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(Read32(bytes, 4), 36u + 12u);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read32(bytes, 16), 16u);
    EXPECT_EQ(Read16(bytes, 20), 1);      // PCM
    EXPECT_EQ(Read16(bytes, 22), 2);      // channels
    EXPECT_EQ(Read32(bytes, 24), 22050u);  // rate
    EXPECT_EQ(Read32(bytes, 28), 22050u * 4);
    EXPECT_EQ(Read16(bytes, 32), 4);
    EXPECT_EQ(Read16(bytes, 34), 16);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read32(bytes, 40), 12u);
    // 0.5 * 32767 is 16383.5, which rounds to 16384. The scale is symmetric, so -1 gives -32767,
    // and 2 and -3 are held to the same limits.
    const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Read16(bytes, 44 + 2 * i), expected[i]) << i;
    }

    // The process id keeps test runs that share the temporary folder apart.
    const auto path = std::filesystem::temp_directory_path() / ("gizmo_wav_writer_test_" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(WriteWav(path, *clip));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, bytes);
    std::filesystem::remove(path);
    EXPECT_FALSE(WriteWav("/nonexistent/folder/x.wav", *clip));
}

}  // namespace
}  // namespace engine::audio
