/*
 * Reads the shared sprite manifest from JSON into a list of atlases and answers lookups by name
 * over it. Load checks as it goes and stops at the first thing wrong, reporting it through Fail.
 * The lookups are linear scans over what the last successful Load stored, and the pointers they
 * return point into those vectors, so another successful Load invalidates them.
 */
#include "themes/art/sprite_manifest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "themes/art/json_numbers.h"

namespace themes {

namespace {

using Json = nlohmann::ordered_json;

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

// Load walks this array, so its order becomes the order of atlases(). ThemeArtFolder::Load walks
// it too, which keeps both lists in the same order.
const std::array<const char*, 4> SpriteManifest::ATLAS_NAMES = {"Track.Components", "Track.Other",
                                                                "Track.Planks", "UI"};

const SpriteEntry* AtlasEntry::Find(std::string_view spriteName) const {
    for (const SpriteEntry& s : sprites) {
        if (s.name == spriteName) return &s;
    }
    return nullptr;
}

bool SpriteManifest::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) return Fail(error, "cannot read " + file.string());
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // line tests.
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded()) return Fail(error, file.string() + " is not valid JSON");
    if (!root.contains("atlases") || !root["atlases"].is_object()) {
        return Fail(error, file.string() + " has no \"atlases\" object");
    }

    // Everything is built in a local list and moved into the member at the end, so a failed Load
    // leaves the earlier manifest as it was.
    std::vector<AtlasEntry> atlases;
    for (const char* atlasName : ATLAS_NAMES) {
        const Json& atlases_json = root["atlases"];
        // The const operator[] must not be given an absent key, so each lookup on a const value
        // follows a contains test. Atlases in the file beyond the named ones are ignored.
        if (!atlases_json.contains(atlasName)) {
            return Fail(error, std::string("the manifest lacks the atlas ") + atlasName);
        }
        const Json& a = atlases_json[atlasName];
        AtlasEntry atlas;
        atlas.name = atlasName;
        if (!a.contains("pixelsPerUnit") || !a["pixelsPerUnit"].is_number() ||
            a["pixelsPerUnit"].get<float>() <= 0.0f) {
            return Fail(error, atlas.name + ": pixelsPerUnit must be a positive number");
        }
        atlas.pixelsPerUnit = a["pixelsPerUnit"].get<float>();
        if (!a.contains("sprites") || !a["sprites"].is_object()) {
            return Fail(error, atlas.name + ": no \"sprites\" object");
        }
        // The ordered JSON type keeps the file's key order, so sprites are stored in the order
        // they are written.
        for (const auto& [name, value] : a["sprites"].items()) {
            SpriteEntry entry;
            entry.name = name;
            std::array<float, 2> size{};
            if (!value.contains("size") || !ReadNumbers(value["size"], size) || size[0] <= 0 ||
                size[1] <= 0) {
                return Fail(error, atlas.name + "/" + name + ": size must be two positive numbers");
            }
            entry.width = size[0];
            entry.height = size[1];
            // Pivot and border are optional: without them the entry keeps its defaults, a centred
            // pivot and zero borders. One that is present but malformed fails the whole load, so a
            // half-written array is never kept.
            if (value.contains("pivot") && !ReadNumbers(value["pivot"], entry.pivot)) {
                return Fail(error, atlas.name + "/" + name + ": pivot must be two numbers");
            }
            if (value.contains("border") && !ReadNumbers(value["border"], entry.border)) {
                return Fail(error, atlas.name + "/" + name + ": border must be four numbers");
            }
            atlas.sprites.push_back(std::move(entry));
        }
        atlases.push_back(std::move(atlas));
    }
    atlases_ = std::move(atlases);
    return true;
}

const AtlasEntry* SpriteManifest::FindAtlas(std::string_view atlasName) const {
    for (const AtlasEntry& a : atlases_) {
        if (a.name == atlasName) return &a;
    }
    return nullptr;
}

std::size_t SpriteManifest::spriteCount() const {
    std::size_t n = 0;
    for (const AtlasEntry& a : atlases_) n += a.sprites.size();
    return n;
}

}  // namespace themes
