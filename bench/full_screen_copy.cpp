// For bench/find: a picture file as a full-screen screenshot shows it, the
// picture stretched nearest-pixel to the screen's height in the middle of a
// black screen; stored as an RGB PNG, or as STORED says: "deep", the
// costliest PNG to read, 16-bit RGBA and interlaced; "jpeg", a JPEG of
// quality 90 as screenshot tools save one; "progressive", the same
// progressive, the costliest JPEG to read. Usage: full_screen_copy
// PICTURE.png SHOT WIDTH HEIGHT [STORED]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "image_reading/image_reading.h"
#include "tests/support/jpeg_writing.h"
#include "tests/support/png_writing.h"
#include "tests/support/test_pictures.h"

int main(int argc, char** argv) {
    using namespace mapgen;
    const std::string_view stored = argc == 6 ? argv[5] : "";
    if ((argc != 5 && argc != 6) ||
        (argc == 6 && stored != "deep" && stored != "jpeg" && stored != "progressive")) {
        std::cerr << "usage: full_screen_copy PICTURE.png SHOT WIDTH HEIGHT "
                     "[deep|jpeg|progressive]\n";
        return 2;
    }
    try {
        const RgbPicture picture = read_image_as_rgb(argv[1]);
        const auto width = static_cast<std::size_t>(std::atol(argv[3]));
        const auto height = static_cast<std::size_t>(std::atol(argv[4]));
        const std::size_t scaled_width = picture.width * height / picture.height;
        const RgbPicture screen =
            full_screen(scaled_nearest(picture, scaled_width, height), width, height);
        if (stored == "jpeg" || stored == "progressive") {
            JpegKind kind;
            kind.progressive = stored == "progressive";
            write_jpeg(argv[2], screen, kind);
        } else {
            const bool deep = stored == "deep";
            write_png(argv[2], screen, deep ? PngKind::RGBA16 : PngKind::RGB, deep);
        }
    } catch (const std::exception& error) {
        std::cerr << "full_screen_copy: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
