// Pictures saved as JPEG at every quality from 30 up, in one scan or
// progressive, colour at half or full resolution, give the boxes the
// picture itself gives: over many runs' pictures, each at a few qualities
// that together cover them all, as reading them all would be slow under
// the sanitizers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "find/picture_grid.h"
#include "image_reading/image_reading.h"
#include "runs/run_start.h"
#include "tests/support/jpeg_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

struct Shown {
    std::uint32_t run;
    int number;
};

// Runs 0 and 63208 are those of README's pictures.
const Shown PICTURES[] = {{0, 1},     {63208, 1}, {1, 1},     {777, 1},   {4321, 1},
                          {9999, 1},  {12345, 1}, {31337, 1}, {36524, 1}, {50000, 1},
                          {65535, 1}, {2024, 7},  {40000, 3}, {777, 250}};

constexpr int LOWEST = 30, HIGHEST = 95, STEP = 5;
constexpr int QUALITIES = (HIGHEST - LOWEST) / STEP + 1;
// Each picture at the lowest quality and a few others, in turn.
constexpr int OTHERS_EACH = 3;

// The boxes of the first picture read in an image, if any.
std::optional<VisibleBoxes> first_boxes(const RgbPicture& image) {
    const GridReading reading = read_pictures(image);
    if (reading.pictures.empty()) return std::nullopt;
    return reading.pictures.front().boxes;
}

TEST(CompressedPictures, AreReadAtEveryQualityFrom30) {
    TemporaryFolder folder;
    const auto file = folder.path() / "shot.jpg";
    std::vector<bool> quality_tried(QUALITIES);
    int next = 1, tried = 0;
    for (const Shown& shown : PICTURES) {
        const RgbPicture shot =
            rgb_of_raster(drawn_picture(start_random_state(RunNumber{shown.run}), shown.number));
        const std::optional<VisibleBoxes> boxes = first_boxes(shot);
        ASSERT_TRUE(boxes.has_value());
        std::vector<int> qualities{LOWEST};
        for (int i = 0; i < OTHERS_EACH; ++i, next = next % (QUALITIES - 1) + 1) {
            qualities.push_back(LOWEST + next * STEP);
        }
        for (const int quality : qualities) {
            quality_tried[static_cast<std::size_t>((quality - LOWEST) / STEP)] = true;
            // In turn in one scan, progressive, and with colour at full resolution.
            const int kind = tried++ % 3;
            write_jpeg(file, shot, {quality, kind == 1, kind != 2, false});
            EXPECT_EQ(first_boxes(read_image_as_rgb(file)), boxes)
                << "run " << shown.run << " picture " << shown.number << " at quality " << quality;
        }
    }
    EXPECT_EQ(std::count(quality_tried.begin(), quality_tried.end(), false), 0);
}

}  // namespace
}  // namespace mapgen
