#pragma once

#include <cstddef>
#include <string_view>

namespace mapgen {

// One character of UTF-8 text: its code and how many bytes it takes, or
// a length of 0 where the bytes at that place are no UTF-8.
struct Utf8Char {
    std::size_t length = 0;
    char32_t code = 0;
};
Utf8Char utf8_char_at(std::string_view text, std::size_t at);

// A character that moves a terminal instead of showing: C0, DEL and C1.
bool is_control(char32_t code);

// Whether the text reads as UTF-8 and holds no control character.
bool shows_as_text(std::string_view text);

}  // namespace mapgen
