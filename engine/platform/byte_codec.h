#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// The little-endian byte layouts of the game's cache files, and the hash that keys and checks
// them.

// A 64-bit hash over bytes, eight at a time on four independent lanes so that checking a page
// of pixels costs far less than reading it from disk. Stable for one build on one machine,
// which is all a cache asks.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);

inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Feeds values one after the other; each string is hashed whole, then its hash and length
// are fed, so that "ab"+"c" and "a"+"bc" differ.
class Digest {
  public:
    Digest& Add(std::uint64_t value);
    Digest& Add(std::string_view text) { return Add(ContentHash(BytesOf(text), state_)).Add(text.size()); }
    std::uint64_t Value() const { return ContentHash({}, state_); }

  private:
    std::uint64_t state_ = 0x9E3779B185EBCA87ull;
};

class ByteWriter {
  public:
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    // A length (u32) and that many bytes.
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void Raw(std::span<const std::uint8_t> raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
    // A file's four-letter magic, as it stands.
    void Magic(const char (&magic)[4]) {
        for (char c : magic) bytes.push_back(static_cast<std::uint8_t>(c));
    }
    std::vector<std::uint8_t> bytes;
};

// Reads from a buffer; any read past its end leaves ok false and yields zeros.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        return v;
    }
    std::uint64_t U64() {
        std::uint64_t low = U32();
        return low | (static_cast<std::uint64_t>(U32()) << 32);
    }
    int I32() { return static_cast<int>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    std::string Text() {
        std::uint32_t size = U32();
        if (!Need(size)) return {};
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return text;
    }
    void Skip(std::size_t n) {
        if (Need(n)) at_ += n;
    }
    bool Need(std::size_t n) {
        ok = ok && n <= bytes_.size() - at_;
        return ok;
    }
    std::size_t at() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }
    // The next n bytes, or null (and ok false) when there are fewer.
    const std::uint8_t* Raw(std::size_t n) {
        if (!Need(n)) return nullptr;
        const std::uint8_t* p = bytes_.data() + at_;
        at_ += n;
        return p;
    }
    bool ok = true;

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// A file's body followed by ContentHash(body) (u64): the body when the trailer matches, else an
// empty span with ok false. Damage anywhere is a miss, never a wrong value.
struct CheckedBody {
    std::span<const std::uint8_t> body;
    bool ok = false;
};
CheckedBody CheckTrailer(std::span<const std::uint8_t> bytes);
// Appends ContentHash of everything written so far.
void SealWithTrailer(ByteWriter& writer);

}  // namespace engine::platform
