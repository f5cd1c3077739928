/*
 * Makes text fit to show in a message, walking it one UTF-8 character at a time, copying what
 * shows and spelling out the other bytes as escapes.
 */
#include "text/quoted_name.h"

#include "text/utf8.h"

namespace mapgen {

namespace {

void append_escape(std::string& out, unsigned char byte) {
    constexpr char HEX[] = "0123456789abcdef";
    if (byte == '\n') {
        out += "\\n";
    } else if (byte == '\t') {
        out += "\\t";
    } else {
        out += "\\x";
        // High half first, always two digits: byte 0x1b gives \x1b.
        out += HEX[byte >> 4];
        out += HEX[byte & 0xF];
    }
}

}  // namespace

std::string visible(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8_char_at(text, at);
        if (c.length != 0 && !is_control(c.code)) {
            out += text.substr(at, c.length);
            at += c.length;
            continue;
        }
        // A C1 control is two bytes of UTF-8: both shown.
        const std::size_t bytes = c.length == 0 ? 1 : c.length;
        for (std::size_t i = 0; i < bytes; ++i) {
            append_escape(out, static_cast<unsigned char>(text[at + i]));
        }
        // A byte that is no UTF-8 moves the walk on by just one, so a good character right after
        // it is still read whole.
        at += bytes;
    }
    return out;
}

std::string in_quotes(std::string_view text) {
    return "'" + visible(text) + "'";
}

}  // namespace mapgen
