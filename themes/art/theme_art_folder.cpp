/*
 * Takes stock of a theme's art on disk: which atlas folders exist, which SVG files they hold and
 * what each atlas.json says. ThemeArtFolder::Load runs ReadAtlas on each folder, and that calls
 * ReadMeta once the folder is known to exist. Problems inside an atlas are stored in its
 * AtlasFolder instead of failing the load, so that CheckThemeArt can report them all.
 */
#include "themes/art/theme_art_folder.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "themes/art/json_numbers.h"
#include "themes/art/sprite_manifest.h"

namespace themes {

namespace fs = std::filesystem;

namespace {

// Leaves one of three states: no file (hasMeta false), an unusable file (hasMeta true and
// metaError set), or a usable one (hasMeta true, metaError empty).
void ReadMeta(AtlasFolder& atlas) {
    const fs::path file = atlas.folder / "atlas.json";
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    atlas.hasMeta = true;
    std::ifstream in(file);
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        atlas.metaError = "atlas.json is not a JSON object";
        return;
    }
    if (!root.contains("pixelsPerUnit") || !root["pixelsPerUnit"].is_number()) {
        atlas.metaError = "atlas.json has no numeric pixelsPerUnit";
        return;
    }
    atlas.metaPixelsPerUnit = root["pixelsPerUnit"].get<float>();
    // A missing "sprites" key is not an error here. The map stays empty, and CheckAtlas then
    // reports each manifest sprite as having no entry.
    if (!root.contains("sprites")) return;
    if (!root["sprites"].is_object()) {
        atlas.metaError = "atlas.json: \"sprites\" is not an object";
        return;
    }
    for (const auto& [name, value] : root["sprites"].items()) {
        SpriteMeta m;
        if ((value.contains("pivot") && !ReadNumbers(value["pivot"], m.pivot)) ||
            (value.contains("border") && !ReadNumbers(value["border"], m.border))) {
            // Entries read before the bad one stay in the map, so metaError has to be tested
            // before meta is used.
            atlas.metaError = "atlas.json: bad pivot or border of " + name;
            return;
        }
        atlas.meta.emplace(name, m);
    }
}

void ReadAtlas(AtlasFolder& atlas) {
    std::error_code ec;
    atlas.exists = fs::is_directory(atlas.folder, ec);
    if (!atlas.exists) return;
    // Given an error code, the iterator's constructor yields an empty range for a folder it cannot
    // open instead of throwing.
    for (const fs::directory_entry& e : fs::directory_iterator(atlas.folder, ec)) {
        if (e.is_regular_file(ec) && e.path().extension() == ".svg") {
            atlas.svgNames.push_back(e.path().stem().string());
        }
    }
    // Directory order is unspecified. Sorting makes the results repeatable and is required by the
    // binary search in CheckAtlas.
    std::sort(atlas.svgNames.begin(), atlas.svgNames.end());
    ReadMeta(atlas);
}

}  // namespace

bool ThemeArtFolder::Load(const fs::path& themeFolder, std::string* error) {
    std::error_code ec;
    // Tested before any member changes, so a failed Load keeps the theme read earlier.
    if (!fs::is_directory(themeFolder, ec)) {
        if (error) *error = themeFolder.string() + " is not a folder";
        return false;
    }
    folder_ = themeFolder;
    themeName_ = themeFolder.filename().string();
    atlases_.clear();
    const fs::path root = themeFolder / "Atlases";
    // Each named atlas gets an entry even when its folder is missing, so positions 0 to 3 match
    // the theme's atlas indices.
    for (const char* name : SpriteManifest::ATLAS_NAMES) {
        AtlasFolder a;
        a.name = name;
        a.folder = root / name;
        ReadAtlas(a);
        atlases_.push_back(std::move(a));
    }
    // Folders that are not one of the four atlases are kept too, so a check can name them.
    std::vector<std::string> others;
    for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        // FindAtlas works here because the named atlases are already in the list. The extra names
        // are gathered apart and appended after sorting, which keeps them behind the first four in
        // a stable order.
        if (e.is_directory(ec) && !FindAtlas(name)) others.push_back(name);
    }
    std::sort(others.begin(), others.end());
    for (const std::string& name : others) {
        AtlasFolder a;
        a.name = name;
        a.folder = root / name;
        ReadAtlas(a);
        atlases_.push_back(std::move(a));
    }
    return true;
}

const AtlasFolder* ThemeArtFolder::FindAtlas(std::string_view atlasName) const {
    for (const AtlasFolder& a : atlases_) {
        if (a.name == atlasName) return &a;
    }
    return nullptr;
}

// Only builds the path; the file may not exist. The extension is appended as text because
// replace_extension would turn "Ball.Red" into "Ball.svg".
fs::path ThemeArtFolder::SpritePath(std::string_view atlasName, std::string_view spriteName) const {
    return folder_ / "Atlases" / fs::path(atlasName) / (std::string(spriteName) + ".svg");
}

// A root that cannot be opened gives an empty list.
std::vector<fs::path> FindThemeFolders(const fs::path& root) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
        if (e.is_directory(ec) && fs::is_directory(e.path() / "Atlases", ec))
            out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace themes
