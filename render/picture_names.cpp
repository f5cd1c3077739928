/*
 * Makes the fixed-width file names of pictures and reads them back. Both sides must keep the same
 * layout, or pictures already written are no longer recognised.
 */
#include "render/picture_names.h"

#include "runs/run_start.h"

namespace mapgen {

namespace {

// A number wider than the width is kept whole, so picture 1000000 gets a longer name, which the
// parser refuses.
std::string zero_padded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string picture_file_name(std::uint32_t run_number, int picture) {
    return "map-s" + zero_padded(run_number, 5) + "-" +
           zero_padded(static_cast<std::uint64_t>(picture), 6) + ".png";
}

namespace {

// The caller checks the length first, as the index is not checked here.
std::optional<std::uint32_t> digits_at(std::string_view name, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(name[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<PictureName> parse_picture_file_name(std::string_view name) {
    // map-sSSSSS-KKKKKK.png
    constexpr std::size_t LENGTH = 21;
    if (name.size() != LENGTH || !name.starts_with("map-s") || name.substr(10, 1) != "-" ||
        !name.ends_with(".png")) {
        return std::nullopt;
    }
    const auto state = digits_at(name, 5, 5);
    const auto picture = digits_at(name, 11, 6);
    // Numbers that no run or picture has are refused too: pictures count from 1, so 000000 is
    // none.
    if (!state || !picture || *state >= RUN_COUNT || *picture == 0) return std::nullopt;
    return PictureName{*state, static_cast<int>(*picture)};
}

}  // namespace mapgen
