/*
 * Turns UTF-8 text into alpha coverage bitmaps with SDL_ttf and answers the size questions that
 * layout asks. The constructor finds one file per face, and Font opens them on demand at each
 * pixel size. FaceFor picks a face number for a code point, which Metrics, MeasureWidth and Render
 * then take. These calls share the open fonts, so a pointer from Font holds only until a later
 * Font call empties the cache, and any outline set on a font has to be undone after use.
 */
#include "engine/ui/sdl/ttf_text_rasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <system_error>

namespace engine::ui {

namespace {

// These numbers index FACE_FILES and files_, so the order of the table must follow them.
constexpr int FACE_COMFORTAA = 0;
constexpr int FACE_COMFORTAA_BOLD = 1;
constexpr int FACE_DEJAVU = 2;
constexpr int FACE_DEJAVU_BOLD = 3;

// Open fonts kept before the cache is emptied (each holds its glyph cache).
constexpr std::size_t MAX_OPEN_FONTS = 48;

struct FontFileName {
    const char* folder;
    const char* file;
};

const FontFileName FACE_FILES[TtfTextRasterizer::FACE_COUNT] = {
    {"/usr/share/fonts/truetype/comfortaa", "Comfortaa-Regular.ttf"},
    {"/usr/share/fonts/truetype/comfortaa", "Comfortaa-Bold.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans-Bold.ttf"},
};

// Uses the error_code overloads, so a missing or unreadable folder ends the search instead of
// throwing. An empty path means the font was not found.
std::filesystem::path FindFontFile(const FontFileName& f) {
    std::error_code ec;
    std::filesystem::path direct = std::filesystem::path(f.folder) / f.file;
    if (std::filesystem::exists(direct, ec)) return direct;
    // Another distribution's layout: search the font tree by file name.
    std::filesystem::recursive_directory_iterator it("/usr/share/fonts", ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == f.file) return it->path();
    }
    return {};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters for UTF-8 bytes above 127: where char is signed they would be negative,
    // which std::tolower does not accept.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::unique_ptr<TextRasterizer> CreateTtfTextRasterizer() {
    return std::make_unique<TtfTextRasterizer>();
}

TtfTextRasterizer::TtfTextRasterizer() {
    // SDL_ttf may already be running for someone else. initialised_ records that this object
    // started it, and the destructor quits only in that case.
    if (TTF_WasInit() == 0) {
        initialised_ = TTF_Init() == 0;
    }
    // A font that is not found still adds an empty path, which keeps the positions in files_ equal
    // to the face numbers.
    for (const FontFileName& f : FACE_FILES) files_.push_back(FindFontFile(f));
}

TtfTextRasterizer::~TtfTextRasterizer() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (initialised_) TTF_Quit();
}

const std::filesystem::path& TtfTextRasterizer::FaceFile(int face) const {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::filesystem::path none;
    return face >= 0 && face < FACE_COUNT ? files_[static_cast<std::size_t>(face)] : none;
}

TTF_Font* TtfTextRasterizer::Font(int face, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (face < 0 || face >= FACE_COUNT) face = FACE_DEJAVU;
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // The whole cache goes at once, which invalidates each pointer handed out before. Callers
    // fetch the font anew for each operation and do not keep it.
    if (fonts_.size() >= MAX_OPEN_FONTS) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    TTF_Font* font = nullptr;
    const std::filesystem::path& file = files_[static_cast<std::size_t>(face)];
    if (!file.empty()) font = TTF_OpenFont(file.c_str(), pixelSize);
    // A face whose file is missing borrows the fallback's.
    if (!font && face != FACE_DEJAVU && !files_[FACE_DEJAVU].empty()) {
        font = TTF_OpenFont(files_[FACE_DEJAVU].c_str(), pixelSize);
    }
    // A borrowed fallback is stored under the face that was asked for, so the lookup above finds
    // it next time. A failed open is not stored and is tried again on the next call.
    if (font) fonts_[key] = font;
    return font;
}

// Builds a string that changes when a font file or library version does. An empty result means
// that no dependable identity can be given.
std::string TtfTextRasterizer::Identity() const {
    if (!initialised_ && TTF_WasInit() == 0) return {};
    std::string id;
    for (const std::filesystem::path& file : files_) {
        if (file.empty()) {
            id += "(missing)\n";  // drawn with the fallback's file
            continue;
        }
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        const auto time = std::filesystem::last_write_time(file, ec);
        if (ec) return {};  // a face that cannot be told apart from another is not kept
        // Size and modification time are included so that a font replaced under the same path
        // gives a different string.
        id += file.string() + '|' + std::to_string(size) + '|' +
              std::to_string(time.time_since_epoch().count()) + '\n';
    }
    const SDL_version* ttf = TTF_Linked_Version();
    int major = 0, minor = 0, patch = 0;
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    id += "SDL_ttf " + std::to_string(ttf->major) + '.' + std::to_string(ttf->minor) + '.' +
          std::to_string(ttf->patch) + ", FreeType " + std::to_string(major) + '.' + std::to_string(minor) +
          '.' + std::to_string(patch);
    return id;
}

bool TtfTextRasterizer::Provides(int face, char32_t codePoint) {
    // The face sits in the upper 32 bits and the code point in the lower: face 1 with U+0041 gives
    // 0x100000041.
    std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | codePoint;
    if (auto it = provided_.find(key); it != provided_.end()) return it->second;
    // Font would quietly open the fallback for a face without a file, and its glyphs would be
    // credited to the wrong face. The size of 16 is arbitrary, since coverage does not depend on
    // it. The face must be in range, because files_ is indexed before Font can correct it.
    TTF_Font* font = files_[static_cast<std::size_t>(face)].empty() ? nullptr : Font(face, 16);
    bool has = font && TTF_GlyphIsProvided32(font, codePoint) != 0;
    provided_[key] = has;
    return has;
}

int TtfTextRasterizer::FaceFor(std::string_view family, bool bold, char32_t codePoint) {
    std::string f = Lower(family);
    int primary = bold ? FACE_DEJAVU_BOLD : FACE_DEJAVU;
    // Matches on the start of the name, so "Comfortaa-Bold" counts too, but the weight comes from
    // the bold flag alone. An empty family also means Comfortaa.
    if (f.rfind("comfortaa", 0) == 0 || f.empty())
        primary = bold ? FACE_COMFORTAA_BOLD : FACE_COMFORTAA;
    int fallback = bold ? FACE_DEJAVU_BOLD : FACE_DEJAVU;
    // Spaces and controls are drawn by whatever face is around them; keep the primary.
    if (codePoint <= ' ' || Provides(primary, codePoint)) return primary;
    if (fallback != primary && Provides(fallback, codePoint)) return fallback;
    return primary;
}

FontMetrics TtfTextRasterizer::Metrics(int face, int pixelSize) {
    TTF_Font* font = Font(face, pixelSize);
    // Without a font a line still gets the height of its pixel size, so layout does not collapse.
    if (!font) return {pixelSize, 0, pixelSize};
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int TtfTextRasterizer::MeasureWidth(int face, int pixelSize, std::string_view utf8) {
    TTF_Font* font = Font(face, pixelSize);
    if (!font || utf8.empty()) return 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool TtfTextRasterizer::Render(int face, int pixelSize, int outline, std::string_view utf8,
                               CoverageBitmap& out) {
    // Cleared first, so a failed call leaves an empty bitmap and not the previous one.
    out = CoverageBitmap{};
    TTF_Font* font = Font(face, pixelSize);
    if (!font || utf8.empty()) return false;
    std::string text(utf8);
    outline = std::max(0, outline);
    // Changing the outline discards the font's cached glyphs, so it is set only when it differs.
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The same open font serves Metrics and MeasureWidth, which expect no outline. Resetting
    // before the check below covers a failed render as well.
    if (outline != 0) TTF_SetFontOutline(font, 0);
    if (!rendered) return false;
    // Read the alpha of each pixel through a known format, whatever SDL_ttf chose.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    out.width = surface->w;
    out.height = surface->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::size_t>(y) * surface->pitch;
        // RGBA32 fixes the byte order in memory on any platform, so alpha is the fourth byte: for
        // x = 2 it is byte 11 of the row.
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine::ui
