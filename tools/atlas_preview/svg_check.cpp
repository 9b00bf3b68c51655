#include "tools/atlas_preview/svg_check.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "tools/atlas_preview/svg_document.h"

namespace tools {

namespace {

constexpr double SIZE_TOLERANCE_PX = 0.01;

}  // namespace

std::vector<std::string> CheckSvgFile(const std::string& label, const std::string& file,
                                      double expectedWidth, double expectedHeight) {
    std::vector<std::string> problems;
    SvgDocument doc;
    std::string error;
    if (!doc.Load(file, &error)) {
        problems.push_back(label + ": does not parse (" + error + ")");
        return problems;
    }
    if (!doc.hasWidth()) problems.push_back(label + ": no width");
    if (!doc.hasHeight()) problems.push_back(label + ": no height");
    if (!doc.hasViewBox()) problems.push_back(label + ": no viewBox");
    if (expectedWidth > 0 && doc.hasWidth() && doc.hasHeight() &&
        (std::fabs(doc.width() - expectedWidth) > SIZE_TOLERANCE_PX ||
         std::fabs(doc.height() - expectedHeight) > SIZE_TOLERANCE_PX)) {
        std::ostringstream out;
        out << label << ": " << doc.width() << " x " << doc.height() << " px, the manifest says "
            << expectedWidth << " x " << expectedHeight;
        problems.push_back(out.str());
    }
    return problems;
}

std::vector<std::string> CheckThemeSvgs(const themes::SpriteManifest& manifest,
                                        const themes::ThemeArtFolder& theme) {
    std::vector<std::string> problems;
    for (const themes::AtlasSpec& atlas : manifest.atlases()) {
        for (const themes::SpriteSpec& s : atlas.sprites) {
            const std::filesystem::path file = theme.SpritePath(atlas.name, s.name);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            const std::string label = theme.themeName() + "/" + atlas.name + "/" + s.name;
            for (std::string& p : CheckSvgFile(label, file.string(), s.width * atlas.pixelsPerUnit,
                                               s.height * atlas.pixelsPerUnit)) {
                problems.push_back(std::move(p));
            }
        }
    }
    return problems;
}

}  // namespace tools
