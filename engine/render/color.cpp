#include "engine/render/color.h"

#include <cstring>

namespace engine::render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts "#rrggbb", "#rrggbbaa" and the same without '#'; anything else (null, wrong length,
// a non-hex digit) gives opaque white, the neutral tint.
Color Color::FromHex(const char* text) {
    if (!text) return White();
    if (*text == '#') ++text;
    std::size_t n = std::strlen(text);
    if (n != 6 && n != 8) return White();
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return White();
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine::render
