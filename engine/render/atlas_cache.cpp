#include "engine/render/atlas_cache.h"

#include <bit>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/platform/byte_codec.h"
#include "engine/render/sdl/svg_rasterizer.h"

namespace engine::render {

namespace {

using platform::ByteReader;
using platform::ByteWriter;
using platform::BytesOf;
using platform::ContentHash;
using platform::Digest;

constexpr char MAGIC[4] = {'G', 'Z', 'A', 'T'};
// More pages or sprites than this is no atlas of ours: a file claiming so is damaged.
constexpr std::uint32_t MAX_PAGES = 256;
constexpr std::uint32_t MAX_SPRITES = 1 << 16;
constexpr std::uint32_t MAX_PAGE_SIDE = 1 << 15;
// Every page's pixels together: the run-length code lets a few bytes claim a huge page, so the
// decoded size is capped before the buffer is made (the game's atlases use a few tens of MB).
constexpr std::size_t MAX_PIXEL_BYTES = std::size_t{512} << 20;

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

void EncodePage(ByteWriter& w, std::span<const std::uint8_t> rgba) {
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
bool DecodePage(ByteReader& r, std::uint8_t* out, std::size_t pixels) {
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
    return stem + "-" + Hex(ContentHash(BytesOf(absolute.string()))) + "-" + ScaleName(scale) + "-";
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

std::uint64_t AtlasCache::Checksum(std::span<const std::uint8_t> bytes) { return ContentHash(bytes); }

std::optional<PackedAtlas> AtlasCache::Decode(std::span<const std::uint8_t> bytes,
                                              std::uint64_t key) {
    if (bytes.size() < sizeof MAGIC + 8) return std::nullopt;
    std::span<const std::uint8_t> body(bytes.data(), bytes.size() - 8);
    ByteReader r(body);
    if (std::memcmp(body.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;
    r.Skip(sizeof MAGIC);
    if (r.U32() != FORMAT_VERSION || r.U64() != key || !r.ok) return std::nullopt;
    // The whole file before any of it is believed: a flipped bit in the pixels is a miss too.
    if (!platform::CheckTrailer(bytes).ok) return std::nullopt;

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
    ByteWriter w;
    w.Magic(MAGIC);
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
    platform::SealWithTrailer(w);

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
