/*
 * Builds the window icon and the mouse pointer from letter drawings. Icon letters become palette
 * indices in a square array, which the scaled version enlarges by repeating pixels. Pointer
 * letters go straight into two one-bit planes.
 */
#include "window/icon_and_pointer.h"

#include <string_view>

#include "interfaces/palette.h"

namespace mapgen {

namespace {

// A little map in the program's own colours: one letter per 4x4 box.
constexpr std::string_view ICON_MAP[] = {
    "BBBBBBBB",  //
    "BBGGGBBB",  //
    "BGGNGGBB",  //
    "BGNYNGGB",  //
    "BBGGNGGB",  //
    "BBBGGGBB",  //
    "BBBBGBBB",  //
    "BBBBBBBB",  //
};
// Pixels per letter, 32 / 8 = 4. The 8 matches the rows and columns of ICON_MAP, so a map of
// another size needs it changed too.
constexpr int ICON_BOX = ICON_SIZE / 8;

std::uint8_t icon_colour(char letter) {
    switch (letter) {
        case 'G':
            return COLOR_GREEN;
        case 'N':
            return COLOR_BROWN;
        case 'Y':
            return COLOR_YELLOW;
        default:
            return COLOR_BLUE;
    }
}

// X black, . white, anything else transparent; rows shorter than 32 are
// padded with transparency. The tip is the hot spot.
constexpr std::string_view ARROW[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X..........X",
    "X...........X",
    "X.......XXXXXX",
    "X...X...X",
    "X..XX...X",
    "X.X  X...X",
    "XX   X...X",
    "X     X...X",
    "      X...X",
    "       X...X",
    "       X...X",
    "        XXX",
};

}  // namespace

std::array<std::uint8_t, ICON_SIZE * ICON_SIZE> icon_pixels() {
    std::array<std::uint8_t, ICON_SIZE * ICON_SIZE> pixels{};
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            // The first row and column of each box are white, leaving 3x3 pixels of colour. Pixel
            // x = 9, y = 6 is off the lines and reads row 1, letter 2, a G, so it is green.
            const bool outline = x % ICON_BOX == 0 || y % ICON_BOX == 0;
            pixels[y * ICON_SIZE + x] =
                outline ? COLOR_WHITE : icon_colour(ICON_MAP[y / ICON_BOX][x / ICON_BOX]);
        }
    }
    return pixels;
}

PointerImage arrow_pointer() {
    PointerImage image;
    int y = 0;
    for (std::string_view line : ARROW) {
        for (int x = 0; x < static_cast<int>(line.size()); ++x) {
            // Each row takes 4 bytes: x = 10, y = 2 lands in byte 74 / 8 = 9 with bit 0x80 >> 2 =
            // 0x20.
            const int byte = (y * POINTER_SIZE + x) / 8;
            const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            if (line[x] == 'X' || line[x] == '.') image.mask[byte] |= bit;
            if (line[x] == 'X') image.data[byte] |= bit;
        }
        ++y;
    }
    // The hot spot keeps its default of 0, 0, which is the arrow's tip.
    return image;
}

std::vector<std::uint8_t> scaled_icon_pixels(int times) {
    const auto icon = icon_pixels();
    const int size = ICON_SIZE * times;
    // With `times` 0 this is empty and the loops, which divide by `times`, do not run.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // At `times` 2, pixel x = 5, y = 3 copies icon pixel x = 2, y = 1, index 34.
            pixels[static_cast<std::size_t>(y * size + x)] =
                icon[static_cast<std::size_t>((y / times) * ICON_SIZE + x / times)];
        }
    }
    return pixels;
}

}  // namespace mapgen
