#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/background_writer.h"
#include "engine/ui/text_rasterizer.h"

namespace engine::ui {

// The texts of the game's first screen, kept in the user's cache folder so that the next start
// shows them without opening a font: measuring and drawing the main menu's sixty-odd labels is
// a tenth of a warm start. Stands in front of the real rasterizer. Until the start ends
// (`EndOfStart`, when the first picture is shown), every measure and image asked for is
// answered from the file when it holds it, from the real rasterizer when not, and remembered;
// at the end of the start, when what was asked differs from what the file holds, the file is
// replaced by exactly what was asked. Later texts go straight to the real rasterizer and are
// not kept, so the file holds one screen's texts, whatever the session draws.
//
// The file is keyed by the real rasterizer's `Identity()` (font files, library versions) and
// the format: any change, a damaged or foreign file, is a miss, never a wrong picture. A
// rasterizer without an identity is never cached.
//
// File, little-endian: "GZTX", format version (u32), key (u64), entry count (u32); per entry
// its key, a text of kind (u32: 0 metrics, 1 width, 2 image), face, pixel size, outline (i32)
// and the text's bytes (what `KeyOf` makes, the entries' key in memory too); then metrics:
// ascent, descent, line skip (i32); width: width (i32); image: drawn (u32), width, height (u32),
// width × height coverage bytes. Then a checksum (u64) of every byte before it. Texts are a
// length (u32) and that many bytes.
class StartTextCache : public TextRasterizer {
public:
    static constexpr std::uint32_t FORMAT_VERSION = 2;
    static constexpr const char* FILE_NAME = "start-texts.cache";

    // Reads the file in `folder` (none yet is fine).
    StartTextCache(std::unique_ptr<TextRasterizer> inner, std::filesystem::path folder);

    int FaceFor(std::string_view family, bool bold, char32_t codePoint) override;
    FontMetrics Metrics(int face, int pixelSize) override;
    int MeasureWidth(int face, int pixelSize, std::string_view utf8) override;
    bool Render(int face, int pixelSize, int outline, std::string_view utf8,
                CoverageBitmap& out) override;
    std::string Identity() const override { return inner_->Identity(); }

    // The start is over: when what was asked differs from the file, the file is rewritten on
    // a worker (finished before the cache is destroyed). Later calls do nothing.
    void EndOfStart();

    // How many answers the file gave (for the start-up report).
    int answeredFromFile() const { return fromFile_; }

private:
    enum class Kind : std::uint32_t { Metrics = 0, Width = 1, Image = 2 };
    struct Entry {
        Kind kind = Kind::Metrics;
        FontMetrics metrics;
        int width = 0;
        bool drawn = false;
        CoverageBitmap image;
        bool asked = false;  // asked for during this start
        bool stored = false;  // came from the file
    };
    static std::string KeyOf(Kind kind, int face, int pixelSize, int outline, std::string_view text);
    // The entry for a key: during the start made by `fill` when missing; after it, the kept
    // entry or null.
    template <class Fill>
    Entry* Find(Kind kind, int face, int pixelSize, int outline, std::string_view text, Fill&& fill);
    void Load();
    std::vector<std::uint8_t> Encode() const;

    std::unique_ptr<TextRasterizer> inner_;
    platform::Storage storage_;
    std::uint64_t key_ = 0;
    bool cacheable_ = false;
    bool starting_ = true;
    int fromFile_ = 0;
    int missed_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::unique_ptr<platform::BackgroundWriter> writer_;  // made when there is a file to write
};

}  // namespace engine::ui
