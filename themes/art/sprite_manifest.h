#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace themes {

// One sprite every theme must supply.
struct SpriteEntry {
    std::string name;
    // Size in world units (track atlases) or reference-canvas units (UI atlas).
    float width = 0.0f;
    float height = 0.0f;
    // 0..1 from the sprite's bottom-left corner, y up.
    std::array<float, 2> pivot{0.5f, 0.5f};
    // 9-slice borders left, bottom, right, top in SVG pixels; all 0 when the sprite is not sliced.
    std::array<float, 4> border{0.0f, 0.0f, 0.0f, 0.0f};

    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

// One of the four atlases with the sprites it holds, in the manifest's order.
struct AtlasEntry {
    std::string name;
    // SVG pixels per unit: 512 per world unit for the track atlases, 1 per canvas unit for UI.
    float pixelsPerUnit = 1.0f;
    std::vector<SpriteEntry> sprites;

    const SpriteEntry* Find(std::string_view spriteName) const;
};

// The shared list of sprite names that every theme supplies (content/themes/sprites.json). A
// themed object finds its sprite in the current theme's atlas by one of these names, so a name
// missing from a theme draws that object empty.
class SpriteManifest {
  public:
    // The atlases in theme index order: "Track.Components", "Track.Other", "Track.Planks", "UI".
    static const std::array<const char*, 4> ATLAS_NAMES;

    // Reads the manifest. False with a reason when the file is missing, is not valid JSON, lacks
    // one of the four atlases, or a sprite has no positive size.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);

    const std::vector<AtlasEntry>& atlases() const { return atlases_; }
    const AtlasEntry* FindAtlas(std::string_view atlasName) const;
    std::size_t spriteCount() const;

  private:
    std::vector<AtlasEntry> atlases_;
};

}  // namespace themes
