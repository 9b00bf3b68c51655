#pragma once

namespace app {

// Values shared across the game.
struct Constants {
    // Version number reported to the analytics service.
    static constexpr int APP_VERSION = 53;
    // The name of the game's data, cache and configuration folders.
    static constexpr const char* FOLDER_NAME = "gizmodrome";
    // Inventory names of the three placeable pieces.
    static constexpr const char* INVENTORY_SWITCH_TWO_SIDED = "Switch.TwoSided";
    static constexpr const char* INVENTORY_SWITCH_ONE_SIDED = "Switch.OneSided";
    static constexpr const char* INVENTORY_REDIRECTOR = "Redirector";
};

// Medal values.
using Medal = unsigned char;
constexpr Medal MEDAL_NONE = 0;
constexpr Medal MEDAL_BRONZE = 1;
constexpr Medal MEDAL_SILVER = 2;
constexpr Medal MEDAL_GOLD = 3;

}  // namespace app
