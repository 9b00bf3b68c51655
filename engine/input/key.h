#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::input {

// The keys the game and its tools listen to. Names (KeyName / KeyFromName) are the ones the
// scripted input files use: "A".."Z", "0".."9", "Space", "Return", "Escape", "Back" and so on;
// "back" (any case) is the Back key.
enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Back,  // the system back key of phones (SDL's AC Back)
    // Game controller buttons that no keyboard key stands for (the standard layout's X, Y
    // and Back/Select), so controls can be bound to them on their own.
    PadX,
    PadY,
    PadSelect,
    Count
};

constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);

std::string_view KeyName(Key key);
// Case-insensitive; nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
// A game controller's own button (it has no key on a keyboard).
constexpr bool IsPadButton(Key key) {
    return key == Key::PadX || key == Key::PadY || key == Key::PadSelect;
}
// Escape on desktops and the phone's back key both mean "back".
constexpr bool IsBackKey(Key key) {
    return key == Key::Escape || key == Key::Back;
}

}  // namespace engine::input
