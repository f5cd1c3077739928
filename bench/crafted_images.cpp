// For bench/find: images as an attacker makes them, into a folder:
// sea16.png, 16 pictures of sea alone at 256x192, the slowest to search;
// many660.png, the first pictures of 660 runs at 256x192 in 7680x4224;
// rows8k.png, 7680x4320 whose every row of pixels is boxes 4 apart.
// Usage: crafted_images FOLDER
#include <exception>
#include <filesystem>
#include <iostream>

#include "runs/run_start.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/png_writing.h"
#include "tests/support/test_pictures.h"

namespace {

using namespace mapgen;

constexpr std::size_t SMALL_WIDTH = 256, SMALL_HEIGHT = 192;

RgbPicture small(const std::vector<std::uint8_t>& raster) {
    return scaled_smooth(rgb_of_raster(raster), SMALL_WIDTH, SMALL_HEIGHT);
}

// White every fourth pixel of every row, sea between.
RgbPicture rows_of_boxes(std::size_t width, std::size_t height) {
    RgbPicture image{width, height, std::vector<std::uint8_t>(width * height * 3)};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb& colour = PALETTE[x % 4 == 0 ? COLOR_WHITE : COLOR_BLUE];
            std::uint8_t* pixel = &image.bytes[(y * width + x) * 3];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: crafted_images FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const RgbPicture sea =
            small(sea_alone(drawn_picture(start_random_state(RunNumber{12}), 1)));
        write_png(folder / "sea16.png", tiled(std::vector<RgbPicture>(16, sea), 4), PngKind::RGB);
        std::vector<RgbPicture> pictures;
        for (std::uint32_t run = 0; run < 660; ++run) {
            pictures.push_back(small(drawn_picture(start_random_state(RunNumber{run}), 1)));
        }
        write_png(folder / "many660.png", tiled(pictures, 30), PngKind::RGB);
        write_png(folder / "rows8k.png", rows_of_boxes(7680, 4320), PngKind::RGB);
    } catch (const std::exception& error) {
        std::cerr << "crafted_images: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
