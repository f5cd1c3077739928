/*
 * Decodes UTF-8 one character at a time and tells controls from characters that show. Callers walk
 * a text by adding each length, and must step over a length of 0 themselves or they would never
 * move on.
 */
#include "text/utf8.h"

#include <array>

namespace mapgen {

// `at` must lie within the text, as the first byte is read without a check.
Utf8Char utf8_char_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {};
        // Each further byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        code = code << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and beyond Unicode are not UTF-8.
    constexpr std::array<char32_t, 5> SMALLEST = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length: C0 AF decodes to 0x2F, below the 0x80 that two bytes start from, and is
    // refused.
    if (code < SMALLEST[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
    return {length, code};
}

bool is_control(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool shows_as_text(std::string_view text) {
    // Empty text passes, which shell_word() relies on to write it as ''.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8_char_at(text, at);
        if (c.length == 0 || is_control(c.code)) return false;
        at += c.length;
    }
    return true;
}

}  // namespace mapgen
