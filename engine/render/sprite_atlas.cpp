#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/sdl/svg_rasterizer.h"

namespace engine::render {

float ScaleFactor(AtlasScale scale) {
    return scale == AtlasScale::Hi ? 1.0f : 0.5f;
}
const char* ScaleName(AtlasScale scale) {
    return scale == AtlasScale::Hi ? "Hi" : "Lo";
}
AtlasScale ChooseAtlasScale(int gameAreaHeight) {
    return gameAreaHeight > 1280 ? AtlasScale::Hi : AtlasScale::Lo;
}

namespace {

constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;
constexpr const char* METADATA_FILE = "atlas.json";

struct Meta {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    float border[4] = {0, 0, 0, 0};  // SVG units: left, bottom, right, top
};

bool ReadText(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}

// Reads "pivot", "pixelsPerUnit" and "border" of one level of the metadata over the defaults given.
bool ReadMeta(const nlohmann::json& j, Meta& meta, const std::string& where, std::string* error) {
    if (!j.is_object()) {
        if (error) *error = where + " is not an object";
        return false;
    }
    if (auto it = j.find("pivot"); it != j.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            if (error) *error = where + ".pivot must be [x, y]";
            return false;
        }
        meta.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        if (!it->is_number() || !(it->get<float>() > 0.0f)) {
            if (error) *error = where + ".pixelsPerUnit must be a positive number";
            return false;
        }
        meta.pixelsPerUnit = it->get<float>();
    }
    if (auto it = j.find("border"); it != j.end()) {
        bool ok = it->is_array() && it->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) ok = (*it)[i].is_number() && (*it)[i].get<float>() >= 0.0f;
        if (!ok) {
            if (error) *error = where + ".border must be [left, bottom, right, top], none negative";
            return false;
        }
        for (std::size_t i = 0; i < 4; ++i) meta.border[i] = (*it)[i].get<float>();
    }
    return true;
}

struct Entry {
    std::string name;
    Image image;
    Meta meta;
    int page = 0, x = 0, y = 0;  // where the image (not its padding) sits
};

// Copies the image into the page with its edge colours extended, fully transparent, into the
// padding: filtering at the border then fades to the sprite's own colour, never to black.
void Blit(Image& page, const Entry& e, int padding) {
    const Image& img = e.image;
    for (int y = -padding; y < img.height + padding; ++y) {
        int py = e.y + y;
        if (py < 0 || py >= page.height) continue;
        int sy = std::clamp(y, 0, img.height - 1);
        for (int x = -padding; x < img.width + padding; ++x) {
            int px = e.x + x;
            if (px < 0 || px >= page.width) continue;
            int sx = std::clamp(x, 0, img.width - 1);
            const std::uint8_t* s = img.At(sx, sy);
            std::uint8_t* d = page.At(px, py);
            bool inside = x == sx && y == sy;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = inside ? s[3] : 0;
        }
    }
}

// Shelf packing, tallest first, into pages no larger than maxSize. Returns the page sizes.
std::vector<std::pair<int, int>> Pack(std::vector<Entry*>& entries, int padding, int maxSize) {
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        if (a->image.height != b->image.height) return a->image.height > b->image.height;
        return a->name < b->name;
    });
    long long area = 0;
    int widest = 0;
    for (const Entry* e : entries) {
        int w = e->image.width + 2 * padding, h = e->image.height + 2 * padding;
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
    }
    // A roughly square page: the side of the total area with some slack for shelf waste.
    int pageWidth = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.2)));
    pageWidth = std::clamp(std::max(pageWidth, widest), 1, maxSize);

    std::vector<std::pair<int, int>> pages;
    int page = 0, x = 0, y = 0, shelf = 0, usedWidth = 0;
    auto closePage = [&] {
        pages.push_back({usedWidth, y + shelf});
        ++page;
        x = y = shelf = usedWidth = 0;
    };
    for (Entry* e : entries) {
        int w = e->image.width + 2 * padding, h = e->image.height + 2 * padding;
        if (x + w > pageWidth) {  // next shelf
            y += shelf;
            x = 0;
            shelf = 0;
        }
        if (y + h > maxSize) closePage();
        e->page = page;
        e->x = x + padding;
        e->y = y + padding;
        x += w;
        shelf = std::max(shelf, h);
        usedWidth = std::max(usedWidth, x);
    }
    if (!entries.empty()) closePage();
    return pages;
}

}  // namespace

SpriteAtlas::SpriteAtlas(GraphicsDevice& device, Options options)
    : device_(device), options_(options) {
    options_.padding = std::max(0, options_.padding);
    options_.maxTextureSize = std::max(16, options_.maxTextureSize);
}

SpriteAtlas::~SpriteAtlas() {
    Unload();
}

bool SpriteAtlas::Load(const std::filesystem::path& folder, AtlasScale scale, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    if (ec) return fail("cannot read the atlas folder " + folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());

    Meta defaults;
    nlohmann::json perSprite = nlohmann::json::object();
    if (std::filesystem::exists(folder / METADATA_FILE)) {
        std::string text;
        if (!ReadText(folder / METADATA_FILE, text))
            return fail("cannot read " + (folder / METADATA_FILE).string());
        nlohmann::json meta = nlohmann::json::parse(text, nullptr, false);
        if (meta.is_discarded())
            return fail((folder / METADATA_FILE).string() + " is not valid JSON");
        std::string why;
        if (!ReadMeta(meta, defaults, METADATA_FILE, &why)) return fail(why);
        if (auto it = meta.find("sprites"); it != meta.end()) {
            if (!it->is_object())
                return fail(std::string(METADATA_FILE) + ".sprites must be an object");
            perSprite = *it;
        }
    }

    float factor = ScaleFactor(scale);
    std::vector<std::string> warnings;
    std::vector<Entry> entries;
    for (const auto& file : files) {
        Entry e;
        e.name = file.stem().string();
        e.meta = defaults;
        if (auto it = perSprite.find(e.name); it != perSprite.end()) {
            std::string why;
            if (!ReadMeta(*it, e.meta, std::string(METADATA_FILE) + ".sprites." + e.name, &why))
                return fail(why);
        }
        std::string text, why;
        if (!ReadText(file, text)) {
            warnings.push_back(file.filename().string() + ": cannot read");
            continue;
        }
        if (!RasterizeSvg(text, factor, e.image, &why)) {
            warnings.push_back(file.filename().string() + ": " + why);
            continue;
        }
        if (e.image.width + 2 * options_.padding > options_.maxTextureSize ||
            e.image.height + 2 * options_.padding > options_.maxTextureSize) {
            warnings.push_back(file.filename().string() + ": larger than a texture page");
            continue;
        }
        entries.push_back(std::move(e));
    }
    if (entries.empty()) {
        std::string why = "no sprite could be made from " + folder.string();
        if (!warnings.empty()) why += " (" + warnings.front() + ")";
        return fail(why);
    }

    std::vector<Entry*> order;
    for (Entry& e : entries) order.push_back(&e);
    auto pageSizes = Pack(order, options_.padding, options_.maxTextureSize);

    std::vector<TextureId> fresh;
    std::vector<Image> pages;
    for (auto [w, h] : pageSizes) pages.emplace_back(w, h);
    for (const Entry& e : entries)
        Blit(pages[static_cast<std::size_t>(e.page)], e, options_.padding);
    for (const Image& page : pages) {
        TextureId id = device_.CreateTexture(page.width, page.height, page.rgba);
        if (id == INVALID_TEXTURE) {
            for (TextureId t : fresh) device_.DestroyTexture(t);
            return fail("the graphics device refused a " + std::to_string(page.width) + "x" +
                        std::to_string(page.height) + " texture");
        }
        fresh.push_back(id);
    }

    // The new textures exist: only now let go of the old ones.
    for (TextureId t : textures_) device_.DestroyTexture(t);
    textures_ = std::move(fresh);
    for (auto& [name, sprite] : sprites_) {
        *sprite = Sprite{};
        sprite->name = name;
        sprite->texture = INVALID_TEXTURE;
    }
    for (const Entry& e : entries) {
        auto& slot = sprites_[e.name];
        if (!slot) slot = std::make_shared<Sprite>();
        Sprite& s = *slot;
        const Image& page = pages[static_cast<std::size_t>(e.page)];
        s.name = e.name;
        s.texture = textures_[static_cast<std::size_t>(e.page)];
        s.rect = {e.x, e.y, e.image.width, e.image.height};
        s.u0 = static_cast<float>(e.x) / page.width;
        s.v0 = static_cast<float>(e.y) / page.height;
        s.u1 = static_cast<float>(e.x + e.image.width) / page.width;
        s.v1 = static_cast<float>(e.y + e.image.height) / page.height;
        s.pivot = e.meta.pivot;
        s.pixelsPerUnit = e.meta.pixelsPerUnit * factor;
        s.borderLeft = e.meta.border[0] * factor;
        s.borderBottom = e.meta.border[1] * factor;
        s.borderRight = e.meta.border[2] * factor;
        s.borderTop = e.meta.border[3] * factor;
    }
    folder_ = folder;
    scale_ = scale;
    warnings_ = std::move(warnings);
    return true;
}

bool SpriteAtlas::Reload(AtlasScale scale, std::string* error) {
    if (folder_.empty()) {
        if (error) *error = "the atlas was never loaded";
        return false;
    }
    return Load(folder_, scale, error);
}

void SpriteAtlas::Unload() {
    for (TextureId t : textures_) device_.DestroyTexture(t);
    textures_.clear();
    for (auto& [name, sprite] : sprites_) {
        *sprite = Sprite{};
        sprite->name = name;
        sprite->texture = INVALID_TEXTURE;
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end() || it->second->empty()) return nullptr;
    return it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) {
        if (!sprite->empty()) out.push_back(name);
    }
    return out;
}

std::size_t SpriteAtlas::spriteCount() const {
    return Names().size();
}

}  // namespace engine::render
