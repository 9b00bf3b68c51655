/*
 * Compares an already loaded manifest with an already loaded theme folder and collects every
 * disagreement as a line of text. It reads nothing from disk itself: CheckThemeArt pairs each
 * found folder with its manifest entry by name, and CheckAtlas compares the two. Names are checked
 * in both directions, first against the SVG files and then against atlas.json.
 */
#include "themes/art/theme_art_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace themes {

namespace {

// Pivots and borders are written by one generator and read back as floats; anything beyond
// rounding noise is a real disagreement.
constexpr float TOLERANCE = 1e-4f;

template <std::size_t N>
bool Same(const std::array<float, N>& a, const std::array<float, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (std::fabs(a[i] - b[i]) > TOLERANCE) return false;
    }
    return true;
}

// Formats the numbers for a problem line, for example "[0.5, 1]".
template <std::size_t N>
std::string Text(const std::array<float, N>& v) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < N; ++i) out << (i ? ", " : "") << v[i];
    out << ']';
    return out.str();
}

// Appends to problems and stops early only where later checks would have nothing to compare: a
// missing folder gives one line instead of one per sprite. The SVG checks come before the
// atlas.json ones, so they are still reported when atlas.json is missing or unusable.
void CheckAtlas(const AtlasEntry& entry, const AtlasFolder& found, const std::string& prefix,
                std::vector<std::string>& problems) {
    if (!found.exists) {
        problems.push_back(prefix + ": atlas folder missing");
        return;
    }
    for (const SpriteEntry& s : entry.sprites) {
        // The binary search needs svgNames sorted, which ReadAtlas does when it fills the list.
        if (!std::binary_search(found.svgNames.begin(), found.svgNames.end(), s.name)) {
            problems.push_back(prefix + "/" + s.name + ": no SVG");
        }
    }
    for (const std::string& name : found.svgNames) {
        if (!entry.Find(name)) problems.push_back(prefix + "/" + name + ": not in the manifest");
    }

    if (!found.hasMeta) {
        problems.push_back(prefix + ": atlas.json missing");
        return;
    }
    if (!found.metaError.empty()) {
        problems.push_back(prefix + ": " + found.metaError);
        return;
    }
    // A differing scale does not end the check, so the sprites below are still compared.
    if (std::fabs(found.metaPixelsPerUnit - entry.pixelsPerUnit) > TOLERANCE) {
        std::ostringstream out;
        out << prefix << ": atlas.json pixelsPerUnit " << found.metaPixelsPerUnit << ", manifest "
            << entry.pixelsPerUnit;
        problems.push_back(out.str());
    }
    for (const SpriteEntry& s : entry.sprites) {
        auto it = found.meta.find(s.name);
        if (it == found.meta.end()) {
            problems.push_back(prefix + "/" + s.name + ": no entry in atlas.json");
            continue;
        }
        // An atlas.json entry without a pivot holds the default 0.5, 0.5, as does a manifest entry
        // without one, so leaving it out on both sides counts as agreement. Borders work the same
        // way with zeros.
        if (!Same(it->second.pivot, s.pivot)) {
            problems.push_back(prefix + "/" + s.name + ": atlas.json pivot " +
                               Text(it->second.pivot) + ", manifest " + Text(s.pivot));
        }
        if (!Same(it->second.border, s.border)) {
            problems.push_back(prefix + "/" + s.name + ": atlas.json border " +
                               Text(it->second.border) + ", manifest " + Text(s.border));
        }
    }
    for (const auto& [name, meta] : found.meta) {
        if (!entry.Find(name)) {
            problems.push_back(prefix + "/" + name + ": atlas.json entry not in the manifest");
        }
    }
}

}  // namespace

std::vector<std::string> CheckThemeArt(const SpriteManifest& manifest,
                                       const ThemeArtFolder& theme) {
    std::vector<std::string> problems;
    for (const AtlasFolder& found : theme.atlases()) {
        const std::string prefix = theme.themeName() + "/" + found.name;
        const AtlasEntry* entry = manifest.FindAtlas(found.name);
        // The folder list can hold extra folders from disk. They have no manifest entry to compare
        // with, so each gives just this line.
        if (!entry) {
            problems.push_back(prefix + ": not one of the four atlases");
            continue;
        }
        CheckAtlas(*entry, found, prefix, problems);
    }
    return problems;
}

}  // namespace themes
