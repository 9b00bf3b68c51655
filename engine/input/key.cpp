/*
 * Maps keys to their names and back through one table indexed by the key's numeric value. Lookup
 * by name ignores case and accepts two extra spellings.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace engine::input {

namespace {

// The order must match the values of Key, since both directions use the position as the value. Too
// many names won't compile, but too few would leave empty ones at the end.
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "Unknown",   "A",    "B",      "C",         "D",          "E",        "F",         "G",
    "H",         "I",    "J",      "K",         "L",          "M",        "N",         "O",
    "P",         "Q",    "R",      "S",         "T",          "U",        "V",         "W",
    "X",         "Y",    "Z",      "0",         "1",          "2",        "3",         "4",
    "5",         "6",    "7",      "8",         "9",          "Space",    "Return",    "Escape",
    "Backspace", "Tab",  "Delete", "Left",      "Right",      "Up",       "Down",      "PageUp",
    "PageDown",  "Home", "End",    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "RightAlt",  "F1",   "F2",     "F3",        "F4",         "F5",       "F6",        "F7",
    "F8",        "F9",   "F10",    "F11",       "F12",        "Back",
    "PadX",      "PadY", "PadSelect",
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters: tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    // A value outside the table gets the name of entry 0, "Unknown".
    return i < KEY_COUNT ? NAMES[i] : NAMES[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (EqualsIgnoreCase(name, "Enter")) return Key::Return;
    if (EqualsIgnoreCase(name, "Esc")) return Key::Escape;
    // Starts at 1 so that "Unknown" gives nullopt, like any unlisted name.
    for (std::size_t i = 1; i < KEY_COUNT; ++i) {
        if (EqualsIgnoreCase(name, NAMES[i])) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine::input
