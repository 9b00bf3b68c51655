/*
 * Loads a folder of SVG sprites into device textures and keeps the handed-out Sprite objects
 * current. Prepare gets packed pages from the cache or by drawing them, and touches no atlas
 * state; Install uploads them, swaps textures and refills the sprites. Freshly drawn pages are
 * then written to the cache by a background thread, which is joined before the next install or
 * destruction.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/render/atlas_cache.h"
#include "engine/render/graphics_device.h"
#include "engine/render/packed_atlas.h"
#include "engine/render/sdl/svg_rasterizer.h"

namespace engine::render {

float ScaleFactor(AtlasScale scale) {
    return scale == AtlasScale::Hi ? 1.0f : 0.5f;
}
const char* ScaleName(AtlasScale scale) {
    return scale == AtlasScale::Hi ? "Hi" : "Lo";
}
// The limit itself still counts as Lo: 1280 gives Lo, 1281 gives Hi.
AtlasScale ChooseAtlasScale(int gameAreaHeight) {
    return gameAreaHeight > 1280 ? AtlasScale::Hi : AtlasScale::Lo;
}

namespace {

// Running this twice changes nothing further, so both the constructor and the static Prepare,
// which may be handed raw options, can apply it.
SpriteAtlas::Options Normalised(SpriteAtlas::Options options) {
    options.padding = std::max(0, options.padding);
    options.maxTextureSize = std::max(16, options.maxTextureSize);
    if (options.threads <= 0) options.threads = DefaultRasterThreads();
    return options;
}

}  // namespace

SpriteAtlas::SpriteAtlas(GraphicsDevice& device, Options options)
    : device_(device), options_(Normalised(options)) {}

// The writer must be joined first: destroying a std::thread that is still joinable ends the
// program.
SpriteAtlas::~SpriteAtlas() {
    WaitForCache();
    Unload();
}

// After a join the thread is no longer joinable, so repeated calls return at once.
void SpriteAtlas::WaitForCache() {
    if (storing_.joinable()) storing_.join();
}

bool SpriteAtlas::Load(const std::filesystem::path& folder, AtlasScale scale, std::string* error) {
    return Load(folder, scale, std::filesystem::path(), error);
}

bool SpriteAtlas::Load(const std::filesystem::path& folder, AtlasScale scale,
                       const std::filesystem::path& cacheFolder, std::string* error) {
    WaitForCache();  // the last load's pages may be the ones this load is about to look for
    auto prepared = Prepare(folder, scale, cacheFolder, options_, error);
    return prepared && Install(std::move(*prepared), error);
}

std::optional<PreparedAtlas> SpriteAtlas::Prepare(const std::filesystem::path& folder, AtlasScale scale,
                                                  const std::filesystem::path& cacheFolder,
                                                  Options options, std::string* error) {
    options = Normalised(options);
    AtlasSource source;
    if (!ReadAtlasSource(folder, source, error)) return std::nullopt;
    const PackingOptions packing{options.padding, options.maxTextureSize, options.threads};
    PreparedAtlas prepared;
    prepared.folder = folder;
    prepared.cacheFolder = cacheFolder;
    prepared.scale = scale;
    // The source is read before the cache is tried, because the key is computed from it; an
    // unreadable folder therefore fails even when its pages are cached. A miss falls through to
    // drawing.
    if (!cacheFolder.empty()) {
        prepared.key = AtlasCache::Key(source, scale, packing);
        if (auto packed = AtlasCache(cacheFolder).Load(folder, scale, prepared.key)) {
            prepared.packed = std::move(*packed);
            prepared.fromCache = true;
            return prepared;
        }
    }
    if (!BuildPackedAtlas(source, ScaleFactor(scale), packing, prepared.packed, error)) return std::nullopt;
    return prepared;
}

bool SpriteAtlas::Install(PreparedAtlas prepared, std::string* error) {
    // Needed here as well as in Load, since Install can be called directly and assigning to a
    // joinable storing_ below would end the program.
    WaitForCache();
    // Points into `prepared`, so it must not be used after that is moved into the job below.
    const PackedAtlas* packed = &prepared.packed;
    std::vector<TextureId> fresh;
    for (std::size_t i = 0; i < packed->pages.size(); ++i) {
        const PackedAtlas::Page& page = packed->pages[i];
        TextureId id = device_.CreateTexture(page.width, page.height, packed->PageBytes(i));
        if (id == INVALID_TEXTURE) {
            // All or nothing: if the second page is refused, the first new texture is destroyed
            // and the atlas keeps its old textures and sprites.
            for (TextureId t : fresh) device_.DestroyTexture(t);
            if (error) {
                *error = "the graphics device refused a " + std::to_string(page.width) + "x" +
                         std::to_string(page.height) + " texture";
            }
            return false;
        }
        fresh.push_back(id);
    }
    // The new textures exist: only now let go of the old ones.
    for (TextureId t : textures_) device_.DestroyTexture(t);
    textures_ = std::move(fresh);
    // Every known sprite is emptied first and those still present are refilled below, so a
    // vanished name stays empty. The objects are overwritten, not replaced, because renderers hold
    // pointers to them.
    for (auto& [name, sprite] : sprites_) {
        *sprite = Sprite{};
        sprite->name = name;
        sprite->texture = INVALID_TEXTURE;
    }
    for (const PackedSprite& p : packed->sprites) {
        auto& slot = sprites_[p.name];
        if (!slot) slot = std::make_shared<Sprite>();
        Sprite& s = *slot;
        s.name = p.name;
        // The textures were created in page order, so a sprite's page number indexes them
        // directly.
        s.texture = textures_[static_cast<std::size_t>(p.page)];
        s.rect = p.rect;
        s.u0 = p.u0;
        s.v0 = p.v0;
        s.u1 = p.u1;
        s.v1 = p.v1;
        s.pivot = p.pivot;
        s.pixelsPerUnit = p.pixelsPerUnit;
        s.borderLeft = p.border[0];
        s.borderBottom = p.border[1];
        s.borderRight = p.border[2];
        s.borderTop = p.border[3];
    }
    folder_ = prepared.folder;
    cacheFolder_ = prepared.cacheFolder;
    scale_ = prepared.scale;
    warnings_ = packed->warnings;
    fromCache_ = prepared.fromCache;

    // Stored only once the device took the pages (a cache never holds what could not be shown),
    // and off this thread: a first start need not wait for the disk.
    if (!prepared.cacheFolder.empty() && !prepared.fromCache) {
        // Shared, so the job is still whole here should the thread fail to start.
        struct Job {
            AtlasCache cache;
            PreparedAtlas atlas;
            void Run() { cache.Store(atlas.folder, atlas.scale, atlas.key, atlas.packed); }
        };
        // Braced initialisers run left to right, so the cache is built from the folder path before
        // `prepared` is moved away.
        auto job = std::make_shared<Job>(Job{AtlasCache(prepared.cacheFolder), std::move(prepared)});
        try {
            storing_ = std::thread([job] { job->Run(); });
        } catch (const std::system_error&) {
            // Without a thread the pages are written right here, which only makes this call
            // slower.
            job->Run();
        }
    }
    return true;
}

// Unload keeps the folder, so a reload also works after it.
bool SpriteAtlas::Reload(AtlasScale scale, std::string* error) {
    if (folder_.empty()) {
        if (error) *error = "the atlas was never loaded";
        return false;
    }
    // Copies: Load replaces both members.
    return Load(std::filesystem::path(folder_), scale, std::filesystem::path(cacheFolder_), error);
}

// Clearing the list makes a second call harmless. The Sprite objects stay in the map, so a later
// load can fill them again.
void SpriteAtlas::Unload() {
    for (TextureId t : textures_) device_.DestroyTexture(t);
    textures_.clear();
    for (auto& [name, sprite] : sprites_) {
        *sprite = Sprite{};
        sprite->name = name;
        sprite->texture = INVALID_TEXTURE;
    }
}

// A name that was loaded once but is empty now counts as missing. A pointer obtained earlier may
// still turn empty later.
std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end() || it->second->empty()) return nullptr;
    return it->second;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) {
        if (!sprite->empty()) out.push_back(name);
    }
    return out;
}

// Builds the whole name list to count it, so the cost grows with the atlas.
std::size_t SpriteAtlas::spriteCount() const {
    return Names().size();
}

}  // namespace engine::render
