#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mapgen {

// "map-s01234-000007.png" for picture 7 of the run with --state 1234: fixed
// widths, so the pictures of a run sort in their order.
std::string picture_file_name(std::uint32_t run_number, int picture);

// The run and picture number a picture file's name gives, when it is one.
struct PictureName {
    std::uint32_t run_number;
    int picture;
};
std::optional<PictureName> parse_picture_file_name(std::string_view name);

}  // namespace mapgen
