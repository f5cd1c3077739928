/*
 * Turns a time of day into milliseconds since midnight and back into text. The parser moves one
 * position through the text with two small readers, and each step starts where the last one
 * stopped. It settles the shape first and the ranges after, so a misshapen text and an impossible
 * hour get different messages.
 */
#include "text/time_of_day.h"

#include <cstddef>

#include "text/quoted_name.h"

namespace mapgen {

namespace {

// Reads min_digits to max_digits decimal digits at pos, moving pos past them.
bool read_number(std::string_view text, std::size_t& pos, std::size_t min_digits,
                 std::size_t max_digits, int& value, std::size_t& digits) {
    // Digits past max_digits stay unread for the next step to refuse: in "14:035:00" the minutes
    // take "03" and the wanted ':' meets '5'. The callers ask for at most three digits, so value
    // cannot overflow.
    value = 0;
    digits = 0;
    while (pos < text.size() && digits < max_digits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits >= min_digits;
}

bool read_char(std::string_view text, std::size_t& pos, char wanted) {
    if (pos >= text.size() || text[pos] != wanted) return false;
    ++pos;
    return true;
}

}  // namespace

std::variant<std::int64_t, std::string> parse_time_of_day(std::string_view text) {
    const std::string not_a_time = in_quotes(text) + " is not a time like 14:03:27 or 14:03:27.500";
    std::size_t pos = 0;
    std::size_t digits = 0;
    int hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!read_number(text, pos, 1, 2, hours, digits) || !read_char(text, pos, ':') ||
        !read_number(text, pos, 2, 2, minutes, digits) || !read_char(text, pos, ':') ||
        !read_number(text, pos, 2, 2, seconds, digits)) {
        return not_a_time;
    }
    std::size_t fraction_digits = 0;
    // Without a '.' the position stays put and the fraction stays 0; with one, a digit must
    // follow, so "14:03:27." is refused.
    if (read_char(text, pos, '.') && !read_number(text, pos, 1, 3, fraction, fraction_digits)) {
        return not_a_time;
    }
    if (pos != text.size()) return not_a_time;
    if (hours > 23 || minutes > 59 || seconds > 59) {
        return in_quotes(text) + " is out of range: a day runs from 00:00:00 to 23:59:59.999";
    }
    // Scales the digits read to milliseconds: ".5" is 5 with one digit and becomes 500, ".05" is 5
    // with two digits and becomes 50.
    for (std::size_t d = fraction_digits; d < 3; ++d) fraction *= 10;
    return ((std::int64_t{hours} * 60 + minutes) * 60 + seconds) * 1000 + fraction;
}

std::string time_of_day_text(std::int64_t ms_of_day) {
    const auto two_digits = [](std::int64_t n) {
        return std::string(n < 10 ? "0" : "") + std::to_string(n);
    };
    const std::int64_t seconds = ms_of_day / 1000;
    std::string text = two_digits(seconds / 3600) + ":" + two_digits(seconds / 60 % 60) + ":" +
                       two_digits(seconds % 60);
    if (const std::int64_t ms = ms_of_day % 1000; ms != 0) {
        // two_digits pads to two places only, so the third is added here: 5 gives "005", 50 gives
        // "050".
        text += "." + std::string(ms < 100 ? "0" : "") + two_digits(ms);
    }
    return text;
}

std::string time_to_the_ms_text(std::int64_t ms_of_day) {
    const std::string text = time_of_day_text(ms_of_day);
    return ms_of_day % 1000 == 0 ? text + ".000" : text;
}

}  // namespace mapgen
