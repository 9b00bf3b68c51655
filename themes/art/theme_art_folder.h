#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace themes {

// What an atlas's atlas.json says about one sprite.
struct SpriteMeta {
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> border{0.0f, 0.0f, 0.0f, 0.0f};
};

// One atlas folder of a theme as found on disk: "<theme>/Atlases/<atlas>/".
struct AtlasFolder {
    std::string name;
    std::filesystem::path folder;
    bool exists = false;
    // File names without ".svg", sorted. A sprite is named by its file: "Ball.Red.svg" is
    // "Ball.Red".
    std::vector<std::string> svgNames;
    // atlas.json: whether it was there and readable, and what it holds.
    bool hasMeta = false;
    std::string metaError;  // set when atlas.json exists but cannot be used
    float metaPixelsPerUnit = 0.0f;
    std::map<std::string, SpriteMeta, std::less<>> meta;
};

// The art of one theme: its folder under content/themes/, read without rasterising anything.
class ThemeArtFolder {
  public:
    // Reads "<themeFolder>/Atlases/*". False only when themeFolder is not a folder; missing atlas
    // folders and unreadable atlas.json files are recorded and left for the checks to report.
    bool Load(const std::filesystem::path& themeFolder, std::string* error = nullptr);

    // The folder's own name, which is the theme's resource name ("Workshop").
    const std::string& themeName() const { return themeName_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The four atlases in index order, then any other folder found under Atlases/.
    const std::vector<AtlasFolder>& atlases() const { return atlases_; }
    const AtlasFolder* FindAtlas(std::string_view atlasName) const;
    std::filesystem::path SpritePath(std::string_view atlasName, std::string_view spriteName) const;

  private:
    std::string themeName_;
    std::filesystem::path folder_;
    std::vector<AtlasFolder> atlases_;
};

// The theme folders below root (every sub-folder holding an "Atlases" folder), sorted by name.
std::vector<std::filesystem::path> FindThemeFolders(const std::filesystem::path& root);

}  // namespace themes
