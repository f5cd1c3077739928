// --find on images of many small pictures, as an attacker makes them: the
// same picture of sea alone, the slowest to search, again and again, and
// many different pictures. Each picture answered is told in full, and the
// rest are counted, never searched without bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runs/run_start.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

// The smallest picture read, 40% of the window.
constexpr std::size_t SMALL_WIDTH = 256, SMALL_HEIGHT = 192;

RgbPicture small(const std::vector<std::uint8_t>& raster) {
    return scaled_smooth(rgb_of_raster(raster), SMALL_WIDTH, SMALL_HEIGHT);
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

ToolRun found_in(const RgbPicture& image) {
    TemporaryFolder folder;
    const std::string file = (folder.path() / "many.png").string();
    write_png(file, image, PngKind::RGB);
    return run_render_tool({"--find", file});
}

TEST(ManyPictures, AlikeShareOneSearchAndAreEachTold) {
    constexpr std::size_t COUNT = 16;
    const RgbPicture sea = small(sea_alone(drawn_picture(start_random_state(RunNumber{12}), 1)));
    const ToolRun found = found_in(tiled(std::vector<RgbPicture>(COUNT, sea), 4));
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(count_of(found.out, " of 16 in the image"), COUNT) << found.out;
    EXPECT_EQ(count_of(found.out, "random states draw what it shows"), COUNT) << found.out;
    EXPECT_EQ(found.out.find("not searched"), std::string::npos) << found.out;
}

TEST(ManyPictures, BeyondTheBoundAreCountedUnsearched) {
    constexpr std::uint32_t COUNT = 100;
    std::vector<RgbPicture> pictures;
    for (std::uint32_t run = 0; run < COUNT; ++run) {
        pictures.push_back(small(drawn_picture(start_random_state(RunNumber{run}), 1)));
    }
    const ToolRun found = found_in(tiled(pictures, 10));
    ASSERT_EQ(found.status, 0) << found.err;
    const std::size_t told = count_of(found.out, " of 100 in the image");
    ASSERT_GT(told, 0u) << found.out;
    ASSERT_LT(told, COUNT) << found.out;
    // Each picture told is its own run's first, in the image's order.
    std::vector<Place> expected;
    for (std::uint32_t run = 0; run < told; ++run) expected.push_back({run, 1});
    EXPECT_EQ(places_in(found.out), expected) << found.out;
    EXPECT_NE(found.out.find("and " + std::to_string(COUNT - told) +
                             " more of the 100 pictures in the image, not searched"),
              std::string::npos)
        << found.out;
}

}  // namespace
}  // namespace mapgen
