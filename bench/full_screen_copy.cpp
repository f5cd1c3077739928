// For bench/find: a picture file as a full-screen screenshot shows it, the
// picture stretched nearest-pixel to the screen's height in the middle of a
// black screen; with "deep", stored as the costliest PNG to read, 16-bit
// RGBA and interlaced. Usage: full_screen_copy PICTURE.png SHOT.png WIDTH
// HEIGHT [deep]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "image_reading/image_reading.h"
#include "tests/support/png_writing.h"
#include "tests/support/test_pictures.h"

int main(int argc, char** argv) {
    using namespace mapgen;
    const bool deep = argc == 6 && std::string_view(argv[5]) == "deep";
    if (argc != 5 && !deep) {
        std::cerr << "usage: full_screen_copy PICTURE.png SHOT.png WIDTH HEIGHT [deep]\n";
        return 2;
    }
    try {
        const RgbPicture picture = read_image_as_rgb(argv[1]);
        const auto width = static_cast<std::size_t>(std::atol(argv[3]));
        const auto height = static_cast<std::size_t>(std::atol(argv[4]));
        const std::size_t scaled_width = picture.width * height / picture.height;
        const RgbPicture screen =
            full_screen(scaled_nearest(picture, scaled_width, height), width, height);
        write_png(argv[2], screen, deep ? PngKind::RGBA16 : PngKind::RGB, deep);
    } catch (const std::exception& error) {
        std::cerr << "full_screen_copy: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
