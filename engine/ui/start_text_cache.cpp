/*
 * Answers text measuring and drawing from a map that is loaded from a file, filled while the
 * program starts, and written back if it proved out of date. Metrics, MeasureWidth and Render each
 * hand Find a way to make a missing entry, and call the inner rasterizer directly when Find
 * returns null. EndOfStart ends the filling, passes the encoded entries to a background writer and
 * drops those nobody asked for. Load and Encode must agree field by field.
 */
#include "engine/ui/start_text_cache.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/byte_codec.h"

namespace engine::ui {

namespace {

constexpr char MAGIC[4] = {'G', 'Z', 'T', 'X'};
// More entries, or a larger image, than a screen of ours asks for: a file claiming so is damaged.
constexpr std::uint32_t MAX_ENTRIES = 1 << 14;
constexpr std::uint32_t MAX_IMAGE_SIDE = 1 << 13;

}  // namespace

// Uses inner_ from here on, since the parameter has been moved from. The key mixes the format
// version with the inner rasterizer's identity, so a change in either makes Load refuse the old
// file.
StartTextCache::StartTextCache(std::unique_ptr<TextRasterizer> inner, std::filesystem::path folder)
    : inner_(std::move(inner)), storage_(std::move(folder)) {
    const std::string identity = inner_->Identity();
    cacheable_ = !identity.empty();
    platform::Digest d;
    key_ = d.Add(std::string_view(MAGIC, 4)).Add(FORMAT_VERSION).Add(identity).Value();
    if (cacheable_) Load();
}

// The four numbers take a fixed 16 bytes and the text comes last, so it needs no length and two
// different requests cannot share a key. A text of 4 bytes gives a key of 20. Load reads the kind
// back from the first 4 bytes.
std::string StartTextCache::KeyOf(Kind kind, int face, int pixelSize, int outline, std::string_view text) {
    platform::ByteWriter w;
    w.U32(static_cast<std::uint32_t>(kind));
    w.I32(face);
    w.I32(pixelSize);
    w.I32(outline);
    w.Raw(platform::BytesOf(text));
    return std::string(w.bytes.begin(), w.bytes.end());
}

// Null means the caller must ask the inner rasterizer itself. During the start a new entry is
// filled at once and counts as missed; a stored one counts as answered from the file only the
// first time, because asked is set afterwards. The pointer is good until the entry is erased, and
// callers copy from it straight away.
template <class Fill>
StartTextCache::Entry* StartTextCache::Find(Kind kind, int face, int pixelSize, int outline,
                                            std::string_view text, Fill&& fill) {
    if (!cacheable_) return nullptr;
    if (!starting_) {
        auto it = entries_.find(KeyOf(kind, face, pixelSize, outline, text));
        return it == entries_.end() ? nullptr : &it->second;
    }
    auto [it, added] = entries_.try_emplace(KeyOf(kind, face, pixelSize, outline, text));
    Entry& e = it->second;
    if (added) {
        e.kind = kind;
        fill(e);
        ++missed_;
    } else if (e.stored && !e.asked) {
        ++fromFile_;
    }
    e.asked = true;
    return &e;
}

int StartTextCache::FaceFor(std::string_view family, bool bold, char32_t codePoint) {
    return inner_->FaceFor(family, bold, codePoint);
}

FontMetrics StartTextCache::Metrics(int face, int pixelSize) {
    // Metrics depend on neither outline nor text, so the key holds 0 and an empty text in their
    // place.
    Entry* e = Find(Kind::Metrics, face, pixelSize, 0, {},
                    [&](Entry& fresh) { fresh.metrics = inner_->Metrics(face, pixelSize); });
    return e ? e->metrics : inner_->Metrics(face, pixelSize);
}

int StartTextCache::MeasureWidth(int face, int pixelSize, std::string_view utf8) {
    Entry* e = Find(Kind::Width, face, pixelSize, 0, utf8,
                    [&](Entry& fresh) { fresh.width = inner_->MeasureWidth(face, pixelSize, utf8); });
    return e ? e->width : inner_->MeasureWidth(face, pixelSize, utf8);
}

bool StartTextCache::Render(int face, int pixelSize, int outline, std::string_view utf8,
                            CoverageBitmap& out) {
    Entry* e = Find(Kind::Image, face, pixelSize, outline, utf8, [&](Entry& fresh) {
        fresh.drawn = inner_->Render(face, pixelSize, outline, utf8, fresh.image);
    });
    if (!e) return inner_->Render(face, pixelSize, outline, utf8, out);
    // A copy, so the entry keeps its image for the next request. The result of drawing is
    // remembered with it and returned again.
    out = e->image;
    return e->drawn;
}

void StartTextCache::EndOfStart() {
    if (!starting_) return;
    // From here on Find only looks up and adds nothing.
    starting_ = false;
    if (!cacheable_) return;
    // A missed entry is new to the file, an unasked one is superfluous in it; either calls for a
    // rewrite. If the file held 60 entries and exactly those were asked for, nothing is written.
    const bool unused = std::any_of(entries_.begin(), entries_.end(),
                                    [](const auto& kv) { return !kv.second.asked; });
    if (missed_ > 0 || unused) {
        writer_ = std::make_unique<platform::BackgroundWriter>(platform::BackgroundWriter::WriteTo(storage_));
        // Encode runs here, on the calling thread, and the writer gets finished bytes; entries_
        // can therefore be changed right after.
        writer_->Submit(FILE_NAME, Encode());
    }
    // What the start asked for stays at hand (the first screen is built again whenever the
    // player comes back to it); the rest goes.
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.asked; });
}

// Entries are gathered in a local map and taken over only when the whole file has been read. Each
// early return leaves entries_ empty, so that every request is a miss.
void StartTextCache::Load() {
    auto bytes = storage_.ReadAll(FILE_NAME, platform::FileCaps::START_TEXTS);
    // The size is tested first, because memcmp reads all the bytes of MAGIC.
    if (!bytes || bytes->size() < sizeof MAGIC || std::memcmp(bytes->data(), MAGIC, sizeof MAGIC) != 0) return;
    const platform::CheckedBody checked = platform::CheckTrailer(*bytes);
    if (!checked.ok) return;
    platform::ByteReader r(checked.body);
    r.Skip(sizeof MAGIC);
    if (r.U32() != FORMAT_VERSION || r.U64() != key_) return;
    const std::uint32_t count = r.U32();
    if (!r.ok || count > MAX_ENTRIES) return;
    std::unordered_map<std::string, Entry> loaded;
    // A failed read ends the loop, and the test of r.ok after it discards what was gathered.
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        Entry e;
        std::string key = r.Text();
        platform::ByteReader k(platform::BytesOf(key));
        const std::uint32_t kind = k.U32();
        k.Skip(12);  // face, pixel size, outline
        // A key too short for its four numbers, or a kind outside the enum, rejects the file
        // before the cast.
        if (!k.ok || kind > static_cast<std::uint32_t>(Kind::Image)) return;
        e.kind = static_cast<Kind>(kind);
        e.stored = true;
        if (e.kind == Kind::Metrics) {
            e.metrics.ascent = r.I32();
            e.metrics.descent = r.I32();
            e.metrics.lineSkip = r.I32();
        } else if (e.kind == Kind::Width) {
            e.width = r.I32();
        } else {
            e.drawn = r.U32() != 0;
            const std::uint32_t w = r.U32(), h = r.U32();
            // Limits the sides before they are multiplied: at most 8192 × 8192, or 67,108,864
            // bytes.
            if (w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE) return;
            const std::size_t n = static_cast<std::size_t>(w) * h;
            const std::uint8_t* pixels = r.Raw(n);
            // No pointer is needed for an image without pixels, which is a valid entry.
            if (!pixels && n > 0) return;
            e.image.width = static_cast<int>(w);
            e.image.height = static_cast<int>(h);
            e.image.pixels.assign(pixels, pixels + n);
        }
        loaded.emplace(std::move(key), std::move(e));
    }
    // Left-over bytes mean that the count and the contents disagree, and the file is refused.
    if (r.ok && r.left() == 0) entries_ = std::move(loaded);
}

// Writes the fields in the order in which Load reads them; a change to either needs the other
// changed and a new FORMAT_VERSION, or old files would be misread.
std::vector<std::uint8_t> StartTextCache::Encode() const {
    platform::ByteWriter w;
    w.Magic(MAGIC);
    w.U32(FORMAT_VERSION);
    w.U64(key_);
    // An image whose pixels do not fill it is not kept (the file would not read back).
    auto keep = [](const Entry& e) {
        return e.asked && (e.kind != Kind::Image ||
                           e.image.pixels.size() == static_cast<std::size_t>(e.image.width) * e.image.height);
    };
    // Counts with the same test that the loop below applies. A different number would make Load
    // stop early or run past the last entry.
    w.U32(static_cast<std::uint32_t>(std::count_if(entries_.begin(), entries_.end(),
                                                   [&](const auto& kv) { return keep(kv.second); })));
    for (const auto& [key, e] : entries_) {
        if (!keep(e)) continue;
        w.Text(key);
        if (e.kind == Kind::Metrics) {
            w.I32(e.metrics.ascent);
            w.I32(e.metrics.descent);
            w.I32(e.metrics.lineSkip);
        } else if (e.kind == Kind::Width) {
            w.I32(e.width);
        } else {
            w.U32(e.drawn ? 1u : 0u);
            w.U32(static_cast<std::uint32_t>(e.image.width));
            w.U32(static_cast<std::uint32_t>(e.image.height));
            w.Raw(e.image.pixels);
        }
    }
    // Comes last, as the checksum covers everything written before it.
    platform::SealWithTrailer(w);
    return w.bytes;
}

}  // namespace engine::ui
