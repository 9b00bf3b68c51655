/*
 * Builds the theme records from JSON and switches between them. ThemeList::Load reads the index,
 * and for each name LoadThemeRecord fills a Theme through small readers that fall back to defaults
 * when a value is absent or of the wrong kind. SetTheme then works on the stored records: it moves
 * the current pointer, hands the loader to the chosen theme and raises the counter. No atlas is
 * read at that moment, since LoadResources only keeps the loader.
 */
#include "themes/theme_list.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace themes {

namespace {

using nlohmann::json;

std::optional<json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    // With exceptions turned off, a syntax error gives a discarded value, which is turned into
    // nullopt just like a file that cannot be opened.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

Color ColorFrom(const json& j, Color fallback = Color::White()) {
    if (!j.is_string()) return fallback;
    return Color::FromHex(j.get<std::string>().c_str());
}

template <class T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) {
        try {
            out = it->get<T>();
        } catch (const json::exception&) {
            // a value of the wrong type keeps the default
        }
    }
}

ParticleMaterial ParticleFrom(const json& j) {
    ParticleMaterial m;
    if (!j.is_object()) return m;
    Read(j, "sprite", m.sprite);
    // A missing tint becomes a null value, which ColorFrom answers with its fallback. The
    // is_object check must come first, because value() throws on anything but an object.
    m.tint = ColorFrom(j.value("tint", json()), Color::White());
    return m;
}

std::vector<ColorGradient> GradientsFrom(const json& j) {
    std::vector<ColorGradient> out;
    if (!j.is_array()) return out;
    for (const json& g : j) {
        // Entries that are not objects are skipped, so later ones move down: in [a, 5, b], b gets
        // index 1.
        if (!g.is_object()) continue;
        ColorGradient gradient;
        Read(g, "name", gradient.name);
        gradient.top = ColorFrom(g.value("top", json()));
        gradient.bottom = ColorFrom(g.value("bottom", json()));
        out.push_back(gradient);
    }
    return out;
}

std::vector<TextMaterial> MaterialsFrom(const json& j) {
    std::vector<TextMaterial> out;
    if (!j.is_array()) return out;
    for (const json& m : j) {
        if (!m.is_object()) continue;
        TextMaterial material;
        Read(m, "name", material.name);
        Read(m, "font", material.font);
        material.outlineColor = ColorFrom(m.value("outlineColor", json()), Color::Clear());
        Read(m, "outlineWidth", material.outlineWidth);
        material.shadowColor = ColorFrom(m.value("shadowColor", json()), Color::Clear());
        // The offset is taken only as a pair of exactly two numbers; otherwise both parts stay 0.
        if (auto it = m.find("shadowOffset"); it != m.end() && it->is_array() && it->size() == 2 &&
                                              (*it)[0].is_number() && (*it)[1].is_number()) {
            material.shadowOffsetX = (*it)[0].get<float>();
            material.shadowOffsetY = (*it)[1].get<float>();
        }
        out.push_back(material);
    }
    return out;
}

}  // namespace

std::optional<Theme> LoadThemeRecord(const std::filesystem::path& themeFolder) {
    auto j = ReadJson(themeFolder / "theme.json");
    if (!j || !j->is_object()) return std::nullopt;
    Theme t;
    t.folder = themeFolder;
    Read(*j, "themeName", t.themeName);
    Read(*j, "themeNumber", t.themeNumber);
    Read(*j, "productName", t.productName);
    Read(*j, "productDescription", t.productDescription);
    Read(*j, "productIcon", t.productIcon);
    Read(*j, "coinsPrice", t.coinsPrice);
    t.titleParticleMaterial = ParticleFrom(j->value("titleParticleMaterial", json()));
    t.titleStarMaterial = ParticleFrom(j->value("titleStarMaterial", json()));
    t.brickPebbleMaterial = ParticleFrom(j->value("brickPebbleMaterial", json()));
    t.titleColorGradients = GradientsFrom(j->value("titleColorGradients", json()));
    t.textColorGradients = GradientsFrom(j->value("textColorGradients", json()));
    t.titleMaterials = MaterialsFrom(j->value("titleMaterials", json()));
    t.textMaterials = MaterialsFrom(j->value("textMaterials", json()));
    if (auto it = j->find("colors"); it != j->end() && it->is_array()) {
        // A non-string entry becomes white instead of being skipped, so the colours after it keep
        // their indexes.
        for (const json& c : *it) t.colors.push_back(ColorFrom(c));
    }
    Read(*j, "menuBackgroundScale", t.menuBackgroundScale);
    Read(*j, "levelBackgroundScale", t.levelBackgroundScale);
    Read(*j, "minigameBackgroundScale", t.minigameBackgroundScale);
    Read(*j, "useSpriteShadow", t.useSpriteShadow);
    if (t.themeName.empty()) t.themeName = themeFolder.filename().string();
    return t;
}

ThemeList ThemeList::Load(const std::filesystem::path& themesFolder) {
    std::vector<Theme> themes;
    auto index = ReadJson(themesFolder / "themes.json");
    if (index && index->is_array()) {
        for (const json& name : *index) {
            if (!name.is_string()) break;
            auto theme = LoadThemeRecord(themesFolder / name.get<std::string>());
            if (!theme) break;
            // The position in the list overrides the number in the record, so themes_[n] has
            // themeNumber n.
            theme->themeNumber = static_cast<std::uint32_t>(themes.size());
            themes.push_back(std::move(*theme));
        }
    }
    return ThemeList(std::move(themes));
}

bool ThemeList::SetTheme(std::size_t themeNumber, const Theme::AtlasLoader& loader) {
    if (themeNumber >= themes_.size()) return false;
    // Unloading comes first because the chosen theme may be the current one; the other order would
    // throw away the loader just set.
    if (current_) current_->UnloadResources();
    current_ = &themes_[themeNumber];
    current_->LoadResources(loader);
    ++counter_;
    return true;
}

}  // namespace themes
