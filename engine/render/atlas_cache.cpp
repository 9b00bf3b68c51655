#include "engine/render/atlas_cache.h"

#include <bit>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/render/sdl/svg_rasterizer.h"

namespace engine::render {

namespace {

constexpr char MAGIC[4] = {'G', 'Z', 'A', 'T'};
// More pages or sprites than this is no atlas of ours: a file claiming so is damaged.
constexpr std::uint32_t MAX_PAGES = 256;
constexpr std::uint32_t MAX_SPRITES = 1 << 16;
constexpr std::uint32_t MAX_PAGE_SIDE = 1 << 15;
// Every page's pixels together: the run-length code lets a few bytes claim a huge page, so the
// decoded size is capped before the buffer is made (the game's atlases use a few tens of MB).
constexpr std::size_t MAX_PIXEL_BYTES = std::size_t{512} << 20;

// A 64-bit hash over bytes, eight at a time on four independent lanes so that checking a page
// of pixels costs far less than reading it from disk. Stable for one build on one machine,
// which is all a cache asks.
constexpr std::uint64_t K1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ull;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * K2, 31) * K1;
}

std::uint64_t Hash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    auto word = [](const std::uint8_t* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    std::uint64_t lanes[4] = {seed + K1 + K2, seed + K2, seed, seed - K1};
    for (; n >= 32; p += 32, n -= 32) {
        for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], word(p + 8 * i));
    }
    std::uint64_t h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                      std::rotl(lanes[3], 18) + bytes.size() * K3;
    for (; n >= 8; p += 8, n -= 8) h = std::rotl(h ^ Round(0, word(p)), 27) * K1 + K3;
    for (; n > 0; ++p, --n) h = std::rotl(h ^ (*p * K3), 11) * K1;
    h ^= h >> 33;
    h *= K2;
    h ^= h >> 29;
    h *= K3;
    return h ^ (h >> 32);
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Feeds values one after the other; each string is hashed whole, then its hash and length
// are fed, so that "ab"+"c" and "a"+"bc" differ.
class Digest {
  public:
    Digest& Add(std::uint64_t value) {
        state_ = Round(state_ ^ value, K3);
        return *this;
    }
    Digest& Add(std::string_view text) { return Add(Hash(Bytes(text), state_)).Add(text.size()); }
    std::uint64_t Value() const { return Hash({}, state_); }

  private:
    std::uint64_t state_ = K1;
};

class Writer {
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
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> bytes;
};

// Reads from a buffer; any read past its end leaves ok false and yields zeros.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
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

// Pages are stored run-length coded, pixel by pixel: a token (u32) whose top bit marks a run,
// and whose other bits count pixels; a run is followed by its one pixel, a literal stretch by
// its pixels. Atlases are mostly clear padding and flat fills, so this keeps a page to a
// fraction of its size at the cost of a fill and a copy.
constexpr std::uint32_t RUN = 0x80000000u;
constexpr std::size_t MIN_RUN = 3;  // shorter runs cost more as tokens than as literals

std::uint32_t PixelAt(const std::uint8_t* rgba, std::size_t i) {
    std::uint32_t p;
    std::memcpy(&p, rgba + 4 * i, 4);
    return p;
}

void EncodePage(Writer& w, std::span<const std::uint8_t> rgba) {
    const std::size_t n = rgba.size() / 4;
    std::size_t literal = 0;  // first pixel of the literal stretch not yet written
    auto flush = [&](std::size_t end) {
        if (end == literal) return;
        w.U32(static_cast<std::uint32_t>(end - literal));
        w.bytes.insert(w.bytes.end(), rgba.begin() + 4 * literal, rgba.begin() + 4 * end);
    };
    for (std::size_t i = 0; i < n;) {
        std::uint32_t p = PixelAt(rgba.data(), i);
        std::size_t j = i + 1;
        while (j < n && PixelAt(rgba.data(), j) == p) ++j;
        if (j - i >= MIN_RUN) {
            flush(i);
            w.U32(RUN | static_cast<std::uint32_t>(j - i));
            w.bytes.insert(w.bytes.end(), rgba.begin() + 4 * i, rgba.begin() + 4 * i + 4);
            literal = j;
        }
        i = j;
    }
    flush(n);
}

// Decodes one page into out (width × height × 4 bytes). False when the tokens do not make
// exactly that many pixels.
bool DecodePage(Reader& r, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t done = 0; done < pixels;) {
        std::uint32_t token = r.U32();
        std::size_t count = token & ~RUN;
        if (!r.ok || count == 0 || count > pixels - done) return false;
        std::uint8_t* at = out + 4 * done;
        if (token & RUN) {
            const std::uint8_t* p = r.Raw(4);
            if (!p) return false;
            if (PixelAt(p, 0) == 0) {
                std::memset(at, 0, 4 * count);
            } else {
                for (std::size_t i = 0; i < count; ++i) std::memcpy(at + 4 * i, p, 4);
            }
        } else {
            const std::uint8_t* p = r.Raw(4 * count);
            if (!p) return false;
            std::memcpy(at, p, 4 * count);
        }
        done += count;
    }
    return true;
}

std::string Hex(std::uint64_t value) {
    static const char* digits = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = digits[value & 15];
    return out;
}

// The part of a file name shared by every key of one atlas folder at one scale.
std::string Prefix(const std::filesystem::path& atlasFolder, AtlasScale scale) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(atlasFolder, ec);
    absolute = (ec ? atlasFolder : absolute).lexically_normal();
    if (!absolute.has_filename()) absolute = absolute.parent_path();
    std::string stem = absolute.filename().string().substr(0, 48);
    for (char& c : stem) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '_';
        if (!plain) c = '_';
    }
    return stem + "-" + Hex(Hash(Bytes(absolute.string()))) + "-" + ScaleName(scale) + "-";
}

}  // namespace

std::uint64_t AtlasCache::Key(const AtlasSource& source, AtlasScale scale,
                              const PackingOptions& options) {
    Digest d;
    d.Add(std::string_view(MAGIC, 4)).Add(FORMAT_VERSION).Add(RasterizerVersion());
    d.Add(std::bit_cast<std::uint32_t>(ScaleFactor(scale)));
    d.Add(static_cast<std::uint64_t>(options.padding))
        .Add(static_cast<std::uint64_t>(options.maxTextureSize));
    d.Add(source.hasMetadata ? 1u : 0u).Add(source.metadata);
    d.Add(source.svgs.size());
    for (const AtlasSource::Svg& svg : source.svgs) {
        d.Add(svg.fileName).Add(svg.readable ? 1u : 0u).Add(svg.text);
    }
    return d.Value();
}

std::string AtlasCache::FileName(const std::filesystem::path& atlasFolder, AtlasScale scale,
                                 std::uint64_t key) {
    return Prefix(atlasFolder, scale) + Hex(key) + EXTENSION;
}

std::optional<PackedAtlas> AtlasCache::Load(const std::filesystem::path& atlasFolder,
                                            AtlasScale scale, std::uint64_t key) const {
    // Bounded and type-checked: a folder or a forged giant in the entry's place is a miss, and
    // the atlas is packed and stored again.
    const std::string name = FileName(atlasFolder, scale, key);
    platform::ReadFailure failure;
    auto file = storage_.ReadAll(name, platform::FileCaps::ATLAS, &failure);
    std::optional<PackedAtlas> atlas;
    if (file) atlas = Decode(*file, key);
    if (!atlas && (file || failure.kind != platform::ReadFailure::Kind::Missing)) {
        // Dropped, so the atlas packed instead can be stored in its place.
        std::error_code ec;
        std::filesystem::remove_all(storage_.Folder() / name, ec);
    }
    return atlas;
}

std::uint64_t AtlasCache::Checksum(std::span<const std::uint8_t> bytes) { return Hash(bytes); }

std::optional<PackedAtlas> AtlasCache::Decode(std::span<const std::uint8_t> bytes,
                                              std::uint64_t key) {
    if (bytes.size() < sizeof MAGIC + 8) return std::nullopt;
    std::span<const std::uint8_t> body(bytes.data(), bytes.size() - 8);
    Reader r(body);
    if (std::memcmp(body.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;
    r.Skip(sizeof MAGIC);
    if (r.U32() != FORMAT_VERSION || r.U64() != key || !r.ok) return std::nullopt;
    // The whole file before any of it is believed: a flipped bit in the pixels is a miss too.
    Reader trailer(std::span<const std::uint8_t>(bytes.data() + body.size(), 8));
    if (trailer.U64() != Hash(body)) return std::nullopt;

    std::uint32_t pageCount = r.U32(), spriteCount = r.U32(), warningCount = r.U32();
    if (!r.ok || pageCount == 0 || pageCount > MAX_PAGES || spriteCount == 0 ||
        spriteCount > MAX_SPRITES || warningCount > MAX_SPRITES)
        return std::nullopt;
    PackedAtlas atlas;
    std::size_t pixelBytes = 0;
    for (std::uint32_t i = 0; i < pageCount; ++i) {
        std::uint32_t w = r.U32(), h = r.U32();
        if (w == 0 || h == 0 || w > MAX_PAGE_SIDE || h > MAX_PAGE_SIDE) return std::nullopt;
        atlas.pages.push_back({static_cast<int>(w), static_cast<int>(h), pixelBytes});
        pixelBytes += static_cast<std::size_t>(w) * h * 4;
        if (pixelBytes > MAX_PIXEL_BYTES) return std::nullopt;
    }
    for (std::uint32_t i = 0; i < spriteCount && r.ok; ++i) {
        PackedSprite& s = atlas.sprites.emplace_back();
        s.name = r.Text();
        std::uint32_t page = r.U32();
        s.rect.x = r.I32();
        s.rect.y = r.I32();
        s.rect.width = r.I32();
        s.rect.height = r.I32();
        s.u0 = r.F32();
        s.v0 = r.F32();
        s.u1 = r.F32();
        s.v1 = r.F32();
        s.pivot.x = r.F32();
        s.pivot.y = r.F32();
        s.pixelsPerUnit = r.F32();
        for (float& b : s.border) b = r.F32();
        if (page >= pageCount || s.name.empty()) return std::nullopt;
        s.page = static_cast<int>(page);
        const PackedAtlas::Page& p = atlas.pages[page];
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.width <= 0 || s.rect.height <= 0 ||
            s.rect.width > p.width - s.rect.x || s.rect.height > p.height - s.rect.y ||
            !(s.pixelsPerUnit > 0.0f))
            return std::nullopt;
    }
    for (std::uint32_t i = 0; i < warningCount && r.ok; ++i) atlas.warnings.push_back(r.Text());
    if (!r.ok) return std::nullopt;
    // Every pixel is written by the decoder: no need to clear the buffer first.
    atlas.pixels = std::make_unique_for_overwrite<std::uint8_t[]>(pixelBytes);
    atlas.pixelBytes = pixelBytes;
    for (const PackedAtlas::Page& p : atlas.pages) {
        std::size_t pixels = static_cast<std::size_t>(p.width) * p.height;
        if (!DecodePage(r, atlas.pixels.get() + p.offset, pixels)) return std::nullopt;
    }
    if (r.at() != body.size()) return std::nullopt;
    return atlas;
}

bool AtlasCache::Store(const std::filesystem::path& atlasFolder, AtlasScale scale,
                       std::uint64_t key, const PackedAtlas& atlas) {
    Writer w;
    w.bytes.insert(w.bytes.end(), MAGIC, MAGIC + sizeof MAGIC);
    w.U32(FORMAT_VERSION);
    w.U64(key);
    w.U32(static_cast<std::uint32_t>(atlas.pages.size()));
    w.U32(static_cast<std::uint32_t>(atlas.sprites.size()));
    w.U32(static_cast<std::uint32_t>(atlas.warnings.size()));
    for (const PackedAtlas::Page& p : atlas.pages) {
        w.U32(static_cast<std::uint32_t>(p.width));
        w.U32(static_cast<std::uint32_t>(p.height));
    }
    for (const PackedSprite& s : atlas.sprites) {
        w.Text(s.name);
        w.U32(static_cast<std::uint32_t>(s.page));
        for (int v : {s.rect.x, s.rect.y, s.rect.width, s.rect.height}) w.I32(v);
        for (float v : {s.u0, s.v0, s.u1, s.v1, s.pivot.x, s.pivot.y, s.pixelsPerUnit}) w.F32(v);
        for (float b : s.border) w.F32(b);
    }
    for (const std::string& warning : atlas.warnings) w.Text(warning);
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) EncodePage(w, atlas.PageBytes(i));
    w.U64(Hash(w.bytes));

    const std::string name = FileName(atlasFolder, scale, key);
    if (!storage_.WriteAll(name, w.bytes)) return false;

    // Older art of the same folder at the same scale will not be asked for again.
    const std::string prefix = Prefix(atlasFolder, scale);
    std::error_code ec;
    std::vector<std::string> stale;
    for (std::filesystem::directory_iterator it(storage_.Folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (file != name && file.starts_with(prefix) && file.ends_with(EXTENSION))
            stale.push_back(std::move(file));
    }
    for (const std::string& file : stale) storage_.Remove(file);
    return true;
}

}  // namespace engine::render
