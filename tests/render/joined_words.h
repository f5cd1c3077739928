#pragma once

#include <string>

namespace mapgen {

// The words with a space between, to name the cases of a table in reports.
template <typename Words>
std::string joined_words(const Words& words) {
    std::string text;
    for (const auto& word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace mapgen
