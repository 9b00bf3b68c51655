#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/packed_atlas.h"
#include "engine/render/sprite.h"

namespace engine::render {

class GraphicsDevice;

// Which of the two rasterisation scales an atlas is drawn at. Sprite SVGs are drawn for the
// 1440 × 2560 reference screen: "Hi" rasterises them at that size (scale 1), "Lo" at half
// (scale 0.5, pixel for pixel on a 720 × 1280 game area). A sprite keeps its world size at
// both scales: its pixels per unit scale with it.
enum class AtlasScale { Lo, Hi };
float ScaleFactor(AtlasScale scale);
const char* ScaleName(AtlasScale scale);
// Hi for game areas taller than 1280 pixels, else Lo.
AtlasScale ChooseAtlasScale(int gameAreaHeight);

// An atlas read from the cache or drawn and packed, not yet on a graphics device: the part of a
// load that needs no device, so another thread can do it (AtlasPrefetch).
struct PreparedAtlas {
    std::filesystem::path folder;
    std::filesystem::path cacheFolder;  // empty: no cache
    AtlasScale scale = AtlasScale::Lo;
    std::uint64_t key = 0;  // the cache key, with a cache folder
    bool fromCache = false;
    PackedAtlas packed;
};

// A folder of named SVG sprites ("marble_red.svg" is the sprite "marble_red"), rasterised
// with librsvg and cairo when loaded and packed with transparent padding into one or a few
// textures of the graphics device.
//
// Optional metadata, "atlas.json" in the same folder (pixels per unit in SVG user units):
//   { "pixelsPerUnit": 512, "pivot": [0.5, 0.5],
//     "sprites": { "arrow": { "pivot": [0.5, 0.0], "pixelsPerUnit": 256 } } }
// Without it, sprites have their pivot at the centre and 100 SVG units per world unit.
//
// Every SVG needs a width and height as well as a viewBox. A file that fails to parse is
// skipped with a warning; the rest of the atlas still loads.
//
// Rasterising is the costly part of a start, so it runs on a few threads (Options::threads)
// with the same result as one, and a load given a cache folder keeps the packed pages there
// (AtlasCache): the next load of unchanged art reads them back and draws no SVG.
//
// The atlas owns its textures and observes the device, which must outlive it. Loading again
// (a theme switch, a new scale) builds the new textures first, then destroys the old ones, and
// updates the Sprite objects in place, so handed-out sprites stay valid and follow.
class SpriteAtlas {
  public:
    struct Options {
        int padding = 2;            // transparent pixels around every sprite
        int maxTextureSize = 2048;  // a page never exceeds this on either side
        int threads = 0;            // rasterising threads; 0 picks a few (DefaultRasterThreads)
    };

    explicit SpriteAtlas(GraphicsDevice& device) : SpriteAtlas(device, Options{}) {}
    SpriteAtlas(GraphicsDevice& device, Options options);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Rasterises every *.svg of the folder at the scale. False (with a reason) when the folder
    // cannot be read, a metadata file is malformed, or no sprite could be rasterised; the
    // previous content then stays as it was.
    bool Load(const std::filesystem::path& folder, AtlasScale scale, std::string* error = nullptr);
    // The same, through the raster cache in cacheFolder (created when missing): packed pages of
    // unchanged art are read from there; otherwise the folder is rasterised and the result
    // stored for next time. A cache that cannot be read or written only costs the time.
    bool Load(const std::filesystem::path& folder, AtlasScale scale,
              const std::filesystem::path& cacheFolder, std::string* error = nullptr);
    // A load in two halves: Prepare reads or draws the pages (any thread, no device), Install
    // puts them on the device (the device's thread) and stores drawn pages in the cache. A load
    // is the two in a row.
    static std::optional<PreparedAtlas> Prepare(const std::filesystem::path& folder, AtlasScale scale,
                                                const std::filesystem::path& cacheFolder,
                                                Options options, std::string* error = nullptr);
    bool Install(PreparedAtlas prepared, std::string* error = nullptr);
    const Options& options() const { return options_; }
    // Loads the same folder again at a scale (after a resize, or to pick up edited files),
    // through the cache folder of the last load if it had one.
    bool Reload(AtlasScale scale, std::string* error = nullptr);
    // Destroys the textures; every sprite handed out becomes empty.
    void Unload();

    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name) != nullptr; }
    std::vector<std::string> Names() const;
    std::size_t spriteCount() const;

    const std::filesystem::path& folder() const { return folder_; }
    AtlasScale scale() const { return scale_; }
    const std::vector<TextureId>& textures() const { return textures_; }
    // Files skipped at the last load, one line each.
    const std::vector<std::string>& warnings() const { return warnings_; }
    // Whether the last successful load read its pages from the cache instead of drawing them.
    bool fromCache() const { return fromCache_; }
    // Freshly drawn pages go to the cache on a worker thread; this blocks until the last load's
    // are written (or failed to be). Every load and the destructor wait for it first.
    void WaitForCache();

  private:
    GraphicsDevice& device_;
    Options options_;
    std::filesystem::path folder_;
    std::filesystem::path cacheFolder_;  // empty: no cache
    AtlasScale scale_ = AtlasScale::Lo;
    std::vector<TextureId> textures_;
    // Every name ever loaded keeps its Sprite object; names absent now hold an empty sprite.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::vector<std::string> warnings_;
    bool fromCache_ = false;
    std::thread storing_;  // writes the last load's pages to the cache, when it drew them
};

}  // namespace engine::render
