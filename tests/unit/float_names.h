#pragma once

#include <cctype>
#include <charconv>
#include <string>

namespace mapgen {

// The shortest text that reads back as the same float: 2.4999998, where a
// stream's six digits would say 2.5.
inline std::string float_text(float value) {
    char text[32];
    char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The same as a test's name may hold it: 2_4999998, Minus0_5.
inline std::string float_name(float value) {
    std::string name;
    for (const char c : float_text(value)) {
        if (c == '-') {
            name += "Minus";
        } else {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
    }
    return name;
}

}  // namespace mapgen
