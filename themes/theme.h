#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace engine::render {
class SpriteAtlas;
}

namespace save {
class PersistentStateSaverV1;
}

namespace themes {

using engine::render::Color;

// A top-to-bottom colour gradient for texts.
struct ColorGradient {
    std::string name;
    Color top;
    Color bottom;
};

// How a text is drawn: its font and optional outline and drop shadow.
struct TextMaterial {
    std::string name;
    std::string font = "Comfortaa-Bold";
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;  // reference-canvas units
    Color shadowColor = Color::Clear();
    float shadowOffsetX = 0.0f, shadowOffsetY = 0.0f;
};

// What a particle effect draws with: a sprite of the theme and a tint.
struct ParticleMaterial {
    std::string sprite;  // in the "Track.Other" atlas
    Color tint;
};

// One theme: the look and sound of the whole game. Records are read from
// content/themes/<themeName>/theme.json; only the sprite atlases change at run time.
class Theme {
public:
    static constexpr int ATLAS_TRACK_COMPONENTS = 0;
    static constexpr int ATLAS_TRACK_OTHER = 1;
    static constexpr int ATLAS_TRACK_PLANKS = 2;
    static constexpr int ATLAS_UI = 3;
    static constexpr std::array<const char*, 4> ATLAS_NAMES = {"Track.Components", "Track.Other",
                                                              "Track.Planks", "UI"};

    using AtlasPtr = std::shared_ptr<engine::render::SpriteAtlas>;
    // Loads an atlas from a folder of SVG files; null when it cannot.
    using AtlasLoader = std::function<AtlasPtr(const std::filesystem::path& folder)>;

    std::string themeName;
    std::uint32_t themeNumber = 0;
    std::string productName;
    std::string productDescription;
    std::string productIcon;  // sprite name in the UI atlas
    std::uint32_t coinsPrice = 0;
    ParticleMaterial titleParticleMaterial, titleStarMaterial, brickPebbleMaterial;
    std::vector<ColorGradient> titleColorGradients, textColorGradients;
    std::vector<TextMaterial> titleMaterials, textMaterials;
    std::vector<Color> colors;
    float menuBackgroundScale = 0.0f, levelBackgroundScale = 0.0f, minigameBackgroundScale = 0.0f;
    bool useSpriteShadow = false;

    // Folder of the theme's files (content/themes/<themeName>).
    std::filesystem::path folder;

    // content/themes/<themeName>/Atlases/<Hi|Lo>/<atlas name>. Both scales are rasterised from
    // the same SVG folder, so Hi and Lo name one folder with the scale chosen by the loader.
    std::filesystem::path GetSpriteAtlasPath(const std::string& spriteAtlasName) const;

    // Makes the four atlases available: each is loaded by `loader` on its first
    // GetSpriteAtlas; one that cannot be loaded is kept as none.
    void LoadResources(const AtlasLoader& loader);
    // Loads at once every atlas not asked for yet (for a moment when nothing waits on it).
    void LoadRemainingResources();
    bool AtlasLoaded(int index) const;
    void UnloadResources();
    bool resourcesLoaded() const { return loaded_; }
    AtlasPtr GetSpriteAtlas(int index) const;

    const ColorGradient* GetTitleColorGradient(int index) const;
    const ColorGradient* GetTextColorGradient(int index) const;
    // Out of range: the default material.
    const TextMaterial& GetTitleMaterial(int index) const;
    const TextMaterial& GetTextMaterial(int index) const;
    // Out of range: opaque white.
    Color GetColor(int index) const;
    // Coins still to pay: the price less what was paid towards it, never below 0.
    std::uint32_t GetCoinsPrice(const save::PersistentStateSaverV1& progress) const;

    static const TextMaterial& DefaultTextMaterial();

private:
    AtlasLoader loader_;
    mutable std::vector<AtlasPtr> spriteAtlases_;
    mutable std::vector<bool> asked_;
    bool loaded_ = false;
};

}  // namespace themes
