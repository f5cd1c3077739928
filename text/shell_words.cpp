/*
 * Turns text into one shell word in the plainest of three forms that will do: as it is, in single
 * quotes, or as the output of a printf command. For the last, the text is escaped twice, first for
 * printf and then, as a quoted format, for the shell.
 */
#include "text/shell_words.h"

#include "text/utf8.h"

namespace mapgen {

namespace {

constexpr std::string_view PLAIN =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./-+:,@%";

std::string single_quoted(std::string_view text) {
    std::string word = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Nothing can be escaped within single quotes, so they close, an escaped quote follows
            // and they open again: it's becomes 'it'\''s'.
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

// printf's format for the bytes: \ooo for each byte outside printable
// text, and its own two specials doubled.
std::string printf_format(std::string_view text) {
    std::string format;
    const auto octal = [&](unsigned char byte) {
        format += '\\';
        // Always three digits, so that a digit next in the text is not read as part of the escape:
        // a newline and a 7 give \0127.
        format += static_cast<char>('0' + (byte >> 6));
        format += static_cast<char>('0' + ((byte >> 3) & 7));
        format += static_cast<char>('0' + (byte & 7));
    };
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8_char_at(text, at);
        const bool shown = c.length != 0 && !is_control(c.code);
        const std::size_t bytes = c.length == 0 ? 1 : c.length;
        for (std::size_t i = 0; i < bytes; ++i) {
            const char byte = text[at + i];
            if (!shown || (at == 0 && byte == '-')) {
                // A leading '-' would read as an option of printf.
                octal(static_cast<unsigned char>(byte));
            } else if (byte == '\\' || byte == '%') {
                format += byte;
                format += byte;
            } else {
                format += byte;
            }
        }
        at += bytes;
    }
    return format;
}

}  // namespace

std::string shell_word(std::string_view text) {
    // Empty text has to go on to the single quotes: bare, it would be no word at all.
    if (!text.empty() && text.find_first_not_of(PLAIN) == std::string_view::npos) {
        return std::string(text);
    }
    if (shows_as_text(text)) return single_quoted(text);
    std::string format = printf_format(text);
    if (text.ends_with('\n')) format += '/';
    // The double quotes keep the shell from splitting the output at blanks: "a" and a newline
    // become "$(printf 'a\012/')".
    return "\"$(printf " + single_quoted(format) + ")\"";
}

}  // namespace mapgen
