// Writes the window's icon as a PNG file for the desktop's icon theme, at
// 32x32 or a whole multiple of it, each icon pixel a square of the same
// colour. Run at build time, so the installed icon cannot drift from the
// window's.
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "files/file_output.h"
#include "png/png_encoding.h"
#include "window/icon_and_pointer.h"

namespace mapgen {
namespace {

constexpr int MOST_TIMES = 16;

int whole_multiple(std::string_view text) {
    int size = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    const bool fits = error == std::errc{} && stop == end && size > 0 && size % ICON_SIZE == 0 &&
                      size / ICON_SIZE <= MOST_TIMES;
    return fits ? size / ICON_SIZE : 0;
}

}  // namespace
}  // namespace mapgen

int main(int argc, char** argv) {
    using namespace mapgen;
    const int times = argc == 3 ? whole_multiple(argv[1]) : 0;
    if (times == 0) {
        std::cerr << "usage: mapgen_icon_png SIZE FILE (SIZE 32, 64, ... " << ICON_SIZE * MOST_TIMES
                  << ")\n";
        return 2;
    }
    const int size = ICON_SIZE * times;
    try {
        // A build step: each build replaces the icon of the one before.
        write_whole_file(argv[2], encode_indexed_png(size, size, scaled_icon_pixels(times)),
                         Existing::REPLACE);
    } catch (const std::exception& error) {
        std::cerr << "mapgen_icon_png: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
