#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/text_rasterizer.h"

struct _TTF_Font;

namespace engine::ui {

// Labels drawn with SDL_ttf. Faces: 0 Comfortaa, 1 Comfortaa Bold, 2 DejaVu Sans, 3 DejaVu
// Sans Bold (the fallback for characters Comfortaa lacks, and for an unknown family).
// Font files are looked up in the Debian font folders, then anywhere under /usr/share/fonts.
// An open font is kept per face and pixel size; glyph coverage is answered per face and
// code point once and remembered. Initialises SDL_ttf for as long as it lives.
class TtfTextRasterizer : public TextRasterizer {
  public:
    TtfTextRasterizer();
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    int FaceFor(std::string_view family, bool bold, char32_t codePoint) override;
    FontMetrics Metrics(int face, int pixelSize) override;
    int MeasureWidth(int face, int pixelSize, std::string_view utf8) override;
    bool Render(int face, int pixelSize, int outline, std::string_view utf8,
                CoverageBitmap& out) override;
    // Each face's file (path, size, modification time) and the SDL_ttf and FreeType versions.
    std::string Identity() const override;

    // The file of a face, empty when it was not found.
    const std::filesystem::path& FaceFile(int face) const;
    static constexpr int FACE_COUNT = 4;

  private:
    _TTF_Font* Font(int face, int pixelSize);
    bool Provides(int face, char32_t codePoint);

    bool initialised_ = false;
    std::vector<std::filesystem::path> files_;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;
    std::unordered_map<std::uint64_t, bool> provided_;
};

}  // namespace engine::ui
