/*
 * Converts a window placement to and from the "window" entry of settings.json. Loading checks each
 * field by its type, and saving goes through SettingsFile so that the other entries stay.
 */
#include "app/controls/window_memory.h"

#include <nlohmann/json.hpp>

#include "app/controls/settings_file.h"

namespace app {

using engine::render::WindowPlacement;

namespace {
constexpr const char* KEY = "window";
}  // namespace

std::optional<WindowPlacement> WindowMemory::FromJsonText(const std::string& settings) {
    nlohmann::json j = nlohmann::json::parse(settings, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto w = j.find(KEY);
    if (w == j.end() || !w->is_object()) return std::nullopt;
    // A missing field, a string or a fraction such as 540.5 all count as absent.
    auto integer = [&](const char* name) -> std::optional<int> {
        auto v = w->find(name);
        if (v == w->end() || !v->is_number_integer()) return std::nullopt;
        return v->get<int>();
    };
    WindowPlacement p;
    auto width = integer("width"), height = integer("height");
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    p.width = *width;
    p.height = *height;
    auto x = integer("x"), y = integer("y");
    // A position needs both halves: with "x" alone the size is still used, but hasPosition is left
    // as it was.
    if (x && y) {
        p.x = *x;
        p.y = *y;
        p.hasPosition = true;
    }
    auto full = w->find("fullScreen");
    p.fullScreen = full != w->end() && full->is_boolean() && full->get<bool>();
    return p;
}

std::string WindowMemory::ToJsonText(const WindowPlacement& p) {
    nlohmann::json w = {{"width", p.width}, {"height", p.height}, {"fullScreen", p.fullScreen}};
    if (p.hasPosition) {
        w["x"] = p.x;
        w["y"] = p.y;
    }
    return w.dump();
}

std::optional<WindowPlacement> WindowMemory::Load(const std::filesystem::path& configFolder) {
    return FromJsonText(SettingsFile::Read(configFolder));
}

bool WindowMemory::Save(const std::filesystem::path& configFolder, const WindowPlacement& placement) {
    // FromJsonText would reject such a size, so the last usable entry is kept instead of being
    // overwritten.
    if (placement.width <= 0 || placement.height <= 0) return false;
    return SettingsFile::WriteEntry(configFolder, KEY, ToJsonText(placement));
}

bool WindowMemory::SaveIfMoved(const std::filesystem::path& configFolder,
                               const std::optional<WindowPlacement>& atStart, const WindowPlacement& now) {
    // With no placement from the start there is nothing to compare, so even an unmoved window is
    // saved.
    if (atStart && *atStart == now) return false;
    return Save(configFolder, now);
}

}  // namespace app
