/*
 * Builds the names of picture files, with their numbers padded by zeros.
 */
#include "tools/picture_names.h"

namespace mapgen {

namespace {

std::string zero_padded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    // A longer number is kept whole: 1234567 at width 6 keeps its seven digits.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string picture_file_name(std::uint32_t state_number, int picture) {
    return "map-s" + zero_padded(state_number, 5) + "-" +
           zero_padded(static_cast<std::uint64_t>(picture), 6) + ".png";
}

}  // namespace mapgen
