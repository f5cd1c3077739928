// --find on pictures as an image program hands them on: scaled down or up
// by ImageMagick with each usual filter, at several scales, alone or on a
// desktop at several places, saved as JPEG and read back, or crossed by a
// thin line. Each answer names the picture's own run and number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runs/run_start.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

struct Scaled {
    std::string name;
    // Where the picture lies on a 1920x1080 desktop, or nowhere.
    bool on_desktop;
    std::size_t x, y;
    // ImageMagick's options between the picture read and the file written.
    std::vector<std::string> options;
    // Saved as JPEG of this quality, then read back to PNG; 0 for none.
    int jpeg_quality;
};

void PrintTo(const Scaled& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> resized(const std::string& filter, const std::string& scale) {
    return {"-filter", filter, "-resize", scale};
}

std::vector<std::string> line(const std::string& from, const std::string& to) {
    return {"-fill", "black", "-draw", "rectangle " + from + " " + to};
}

const Scaled CASES[] = {
    {"Box40", false, 0, 0, resized("Box", "40%"), 0},
    {"Triangle40", false, 0, 0, resized("Triangle", "40%"), 0},
    {"Catrom40", false, 0, 0, resized("Catrom", "40%"), 0},
    {"Lanczos40", false, 0, 0, resized("Lanczos", "40%"), 0},
    {"Box256x192Exactly", false, 0, 0, resized("Box", "256x192!"), 0},
    {"Triangle50", false, 0, 0, resized("Triangle", "50%"), 0},
    {"Mitchell67", false, 0, 0, resized("Mitchell", "67%"), 0},
    {"Lanczos75", false, 0, 0, resized("Lanczos", "75%"), 0},
    {"Catrom133", false, 0, 0, resized("Catrom", "133%"), 0},
    {"Lanczos225", false, 0, 0, resized("Lanczos", "225%"), 0},
    {"DesktopLanczos40", true, 301, 217, resized("Lanczos", "40%"), 0},
    {"DesktopTriangle67AtTheCorner", true, 0, 0, resized("Triangle", "67%"), 0},
    {"DesktopBox50NearTheFarCorner", true, 1280, 600, resized("Box", "50%"), 0},
    {"Jpeg70", false, 0, 0, {}, 70},
    {"Jpeg95", false, 0, 0, {}, 95},
    {"JpegTriangle40Quality70", false, 0, 0, resized("Triangle", "40%"), 70},
    {"JpegLanczos40Quality80", false, 0, 0, resized("Lanczos", "40%"), 80},
    {"JpegLanczos67Quality80", false, 0, 0, resized("Lanczos", "67%"), 80},
    {"DesktopJpegTriangle50Quality90", true, 555, 111, resized("Triangle", "50%"), 90},
    // A line a pixel high and 31 long, as a text caret or a shadow: across
    // the middle of a row of boxes, along a white line, and across boxes
    // of the last column.
    {"LineThroughBoxes", false, 0, 0, line("100,155", "130,155"), 0},
    {"LineAlongAWhiteLine", false, 0, 0, line("100,150", "130,150"), 0},
    {"LineThroughTheLastColumn", false, 0, 0, line("470,305", "500,305"), 0},
    {"LineThroughBoxesLanczos50",
     false,
     0,
     0,
     {"-fill", "black", "-draw", "rectangle 200,255 230,255", "-filter", "Lanczos", "-resize",
      "50%"},
     0},
};

// ImageMagick's own program: some machines have a stand-in named convert.
ToolRun imagemagick(std::vector<std::string> args) {
    args.insert(args.begin(), MAPGEN_IMAGEMAGICK_CONVERT);
    return run_program(args);
}

class ScaledByImageMagick : public testing::TestWithParam<Scaled> {};

TEST(ImageMagick, IsTheRealOne) {
    const ToolRun version = imagemagick({"-version"});
    ASSERT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out.rfind("Version: ImageMagick ", 0), 0u) << version.out;
}

TEST_P(ScaledByImageMagick, IsFoundInItsRun) {
    constexpr std::uint32_t RUN = 777;
    constexpr int NUMBER = 250;
    const Scaled& scaled = GetParam();
    const RgbPicture picture =
        rgb_of_raster(drawn_picture(start_random_state(RunNumber{RUN}), NUMBER));
    TemporaryFolder folder;
    const std::string source = (folder.path() / "source.png").string();
    write_png(source,
              scaled.on_desktop ? on_desktop(picture, 1920, 1080, scaled.x, scaled.y) : picture,
              PngKind::RGB);
    const std::string shot = (folder.path() / "shot.png").string();
    const std::string jpeg = (folder.path() / "shot.jpg").string();
    std::vector<std::string> args{source};
    args.insert(args.end(), scaled.options.begin(), scaled.options.end());
    if (scaled.jpeg_quality > 0) {
        args.insert(args.end(), {"-quality", std::to_string(scaled.jpeg_quality), jpeg});
        const ToolRun saved = imagemagick(args);
        ASSERT_EQ(saved.status, 0) << saved.err;
        args = {jpeg};
    }
    args.push_back("PNG24:" + shot);
    const ToolRun converted = imagemagick(args);
    ASSERT_EQ(converted.status, 0) << converted.err;

    const ToolRun found = run_render_tool({"--find", shot, "--state", std::to_string(RUN)});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(places_in(found.out), (std::vector<Place>{{RUN, NUMBER}})) << found.out;
}

INSTANTIATE_TEST_SUITE_P(Copies, ScaledByImageMagick, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mapgen
