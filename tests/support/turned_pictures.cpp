#include "tests/support/turned_pictures.h"

#include <stdexcept>

namespace mapgen {

namespace {

std::string number(std::uint32_t value, int bytes, bool big_endian) {
    std::string text(static_cast<std::size_t>(bytes), '\0');
    for (int i = 0; i < bytes; ++i) {
        text[static_cast<std::size_t>(big_endian ? bytes - 1 - i : i)] =
            static_cast<char>(value >> (8 * i));
    }
    return text;
}

enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };
enum Direction { RIGHT, LEFT, DOWN, UP };

// EXIF's table, read as where a viewer shows the stored picture's first
// row and first column: the corner its first pixel is shown at, and the
// way its rows and its columns then run on the screen.
struct Shown {
    Corner first_pixel;
    Direction along_row;
    Direction down_column;
};
constexpr Shown ORIENTATIONS[8] = {
    {TOP_LEFT, RIGHT, DOWN},   // 1: as stored
    {TOP_RIGHT, LEFT, DOWN},   // 2: the first column on the right
    {BOTTOM_RIGHT, LEFT, UP},  // 3: the first row at the bottom, the first column on the right
    {BOTTOM_LEFT, RIGHT, UP},  // 4: the first row at the bottom
    {TOP_LEFT, DOWN, RIGHT},   // 5: the first row on the left, the first column at the top
    {TOP_RIGHT, DOWN, LEFT},   // 6: the first row on the right, the first column at the top
    {BOTTOM_RIGHT, UP, LEFT},  // 7: the first row on the right, the first column at the bottom
    {BOTTOM_LEFT, UP, RIGHT},  // 8: the first row on the left, the first column at the bottom
};

struct Step {
    long dx, dy;
};
Step step_of(Direction direction) {
    switch (direction) {
        case RIGHT:
            return {1, 0};
        case LEFT:
            return {-1, 0};
        case DOWN:
            return {0, 1};
        case UP:
            return {0, -1};
    }
    throw std::logic_error("no such direction");
}

}  // namespace

std::string exif_with_orientation(int orientation, bool big_endian) {
    constexpr std::uint32_t ORIENTATION_TAG = 0x0112, SHORT = 3;
    std::string exif = big_endian ? "MM" : "II";
    exif += number(42, 2, big_endian) + number(8, 4, big_endian);
    // One entry, then no next directory.
    exif += number(1, 2, big_endian) + number(ORIENTATION_TAG, 2, big_endian) +
            number(SHORT, 2, big_endian) + number(1, 4, big_endian) +
            number(static_cast<std::uint32_t>(orientation), 2, big_endian) + number(0, 2, false) +
            number(0, 4, false);
    return exif;
}

RgbPicture stored_for_orientation(const RgbPicture& shown, int orientation) {
    const Shown& way = ORIENTATIONS[orientation - 1];
    const bool turned = orientation >= 5;
    RgbPicture stored{turned ? shown.height : shown.width, turned ? shown.width : shown.height, {}};
    stored.bytes.resize(shown.bytes.size());
    const long right = static_cast<long>(shown.width) - 1;
    const long bottom = static_cast<long>(shown.height) - 1;
    const long first_x =
        way.first_pixel == TOP_RIGHT || way.first_pixel == BOTTOM_RIGHT ? right : 0;
    const long first_y =
        way.first_pixel == BOTTOM_LEFT || way.first_pixel == BOTTOM_RIGHT ? bottom : 0;
    const Step row = step_of(way.along_row), column = step_of(way.down_column);
    for (std::size_t y = 0; y < stored.height; ++y) {
        for (std::size_t x = 0; x < stored.width; ++x) {
            const long sx =
                first_x + row.dx * static_cast<long>(x) + column.dx * static_cast<long>(y);
            const long sy =
                first_y + row.dy * static_cast<long>(x) + column.dy * static_cast<long>(y);
            const std::uint8_t* from =
                shown.at(static_cast<std::size_t>(sx), static_cast<std::size_t>(sy));
            std::copy(from, from + 3, &stored.bytes[(y * stored.width + x) * 3]);
        }
    }
    return stored;
}

}  // namespace mapgen
