#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 helpers for text layout. Malformed bytes decode as U+FFFD one byte at a time, so a
// broken string still lays out and never reads past its end.

// Decodes the code point starting at text[pos] and advances pos past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
// Number of code points.
std::size_t Utf8Length(std::string_view text);

}  // namespace engine::ui
