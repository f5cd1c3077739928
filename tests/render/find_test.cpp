// --find on the tool's own pictures, stored and scaled in every way a
// picture may reach it: each answer draws the same picture again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "render/picture_names.h"
#include "runs/run_start.h"
#include "runs/run_times.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

struct Saved {
    std::uint32_t run_number;
    int number;
};

void PrintTo(const Saved& c, std::ostream* os) {
    *os << "--state " << c.run_number << " --first " << c.number;
}

std::vector<std::uint8_t> picture_of(const Saved& saved) {
    return drawn_picture(start_random_state(RunNumber{saved.run_number}), saved.number);
}

class FindSaved : public testing::TestWithParam<Saved> {
  protected:
    void SetUp() override {
        const Saved& saved = GetParam();
        const ToolRun run =
            run_render_tool({"--state", std::to_string(saved.run_number), "--first",
                             std::to_string(saved.number), "--out", folder_.path().string()});
        ASSERT_EQ(run.status, 0) << run.err;
        file_ = (folder_.path() / picture_file_name(saved.run_number, saved.number)).string();
    }

    TemporaryFolder folder_;
    std::string file_;
};

// The earliest place any run shows it draws it again, as does the last run
// --all lists, and --all names the run it came from at its number.
TEST_P(FindSaved, EarliestPlaceDrawsItAgainAndAllListsItsOwnRun) {
    const Saved& saved = GetParam();
    const ToolRun found = run_render_tool({"--find", file_, "--all"});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.err, "");
    const std::vector<Place> places = places_in(found.out);
    ASSERT_GE(places.size(), 2u) << found.out;
    const std::vector<std::uint8_t> picture = picture_of(saved);
    EXPECT_TRUE(rendered_picture(places.front()) == picture) << found.out;
    // The last run listed, which shows it latest when it lies on the loop.
    EXPECT_TRUE(rendered_picture(places.back()) == picture) << found.out;
    const Place own{saved.run_number, saved.number};
    EXPECT_NE(std::find(places.begin() + 1, places.end(), own), places.end()) << found.out;
    for (const Place& place : places) {
        const Place& earliest = places.front();
        EXPECT_TRUE(place.first > earliest.first ||
                    (place.first == earliest.first && place.run_number >= earliest.run_number))
            << "--state " << place.run_number << " --first " << place.first << " is earlier";
    }
}

TEST_P(FindSaved, WithItsRunGivesItsNumber) {
    const Saved& saved = GetParam();
    const ToolRun found =
        run_render_tool({"--find", file_, "--state", std::to_string(saved.run_number)});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(places_in(found.out), (std::vector<Place>{{saved.run_number, saved.number}}))
        << found.out;
}

INSTANTIATE_TEST_SUITE_P(Numbers, FindSaved,
                         testing::Values(Saved{12, 1}, Saved{4321, 300}, Saved{60000, 3000}));

TEST(FindInRun, TimeNamesTheRunAsStateDoes) {
    TemporaryFolder folder;
    const ToolRun made =
        run_render_tool({"--time", "14:03:27", "--first", "5", "--out", folder.path().string()});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::uint32_t number = runs_of_start(StartTime{50'607'000, true}).front().run_number;
    const std::string file = (folder.path() / picture_file_name(number, 5)).string();
    const ToolRun found = run_render_tool({"--find", file, "--time", "14:03:27"});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(places_in(found.out), (std::vector<Place>{{number, 5}})) << found.out;
}

// In 14:03:27 a tick ends at .005: a window read its clock in the one
// before or the one after, and --time 14:03:27 finds the pictures of both,
// each run named by the time --time takes back for it, and how far that is.
TEST(FindInRun, ASecondAloneFindsEitherRunItMayBe) {
    struct Read {
        std::int64_t late_ms;
        std::string starts;
    };
    for (const Read& read : {Read{0, "which starts at 14:03:26.951, 0.049 s earlier\n"},
                             Read{6, "which starts at 14:03:27\n"}}) {
        const std::uint32_t number =
            run_number(start_random_state(StartTime{50'607'000 + read.late_ms}));
        TemporaryFolder folder;
        ASSERT_EQ(run_render_tool({"--state", std::to_string(number), "--first", "2", "--out",
                                   folder.path().string()})
                      .status,
                  0);
        const std::string file = (folder.path() / picture_file_name(number, 2)).string();
        const ToolRun found = run_render_tool({"--find", file, "--time", "14:03:27"});
        ASSERT_EQ(found.status, 0) << found.err;
        EXPECT_EQ(places_in(found.out), (std::vector<Place>{{number, 2}})) << found.out;
        EXPECT_TRUE(found.out.find(read.starts) != std::string::npos) << found.out;
    }
}

// Run 12's first picture comes before the loop, and only run 12 shows it:
// the answer names it.
TEST(FindInRun, ARunThatNeverShowsItIsOneLineAndStatusOne) {
    TemporaryFolder folder;
    ASSERT_EQ(run_render_tool({"--state", "12", "--out", folder.path().string()}).status, 0);
    const std::string file = (folder.path() / picture_file_name(12, 1)).string();
    const ToolRun found = run_render_tool({"--find", file, "--state", "13"});
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(places_in(found.out), (std::vector<Place>{{12, 1}})) << found.out;
    EXPECT_EQ(std::count(found.err.begin(), found.err.end(), '\n'), 1) << found.err;
    EXPECT_NE(found.err.find("--state 13"), std::string::npos) << found.err;
}

// The picture, as a person might have it.
struct Copy {
    std::string name;
    std::function<RgbPicture(const RgbPicture&)> made;
    PngKind kind;
    bool interlaced;
};

RgbPicture as_is(const RgbPicture& picture) {
    return picture;
}

const Copy COPIES[] = {
    {"PaletteInterlaced", as_is, PngKind::PALETTE, true},
    {"Rgb", as_is, PngKind::RGB, false},
    {"RgbaInterlaced", as_is, PngKind::RGBA, true},
    {"Rgb16", as_is, PngKind::RGB16, false},
    {"Rgba16Interlaced", as_is, PngKind::RGBA16, true},
    {"NearestTwice", [](const RgbPicture& p) { return scaled_nearest(p, 1280, 960); }, PngKind::RGB,
     false},
    {"NearestThreeTimesPalette", [](const RgbPicture& p) { return scaled_nearest(p, 1920, 1440); },
     PngKind::PALETTE, false},
    {"Nearest1024x768", [](const RgbPicture& p) { return scaled_nearest(p, 1024, 768); },
     PngKind::RGB, false},
    {"Nearest1920x1080",
     [](const RgbPicture& p) { return full_screen(scaled_nearest(p, 1440, 1080), 1920, 1080); },
     PngKind::RGB, false},
    {"Smooth1024x768", [](const RgbPicture& p) { return scaled_smooth(p, 1024, 768); },
     PngKind::RGB, false},
    {"Smooth1920x1080",
     [](const RgbPicture& p) { return full_screen(scaled_smooth(p, 1440, 1080), 1920, 1080); },
     PngKind::RGBA, false},
    {"SmoothThreeTimes", [](const RgbPicture& p) { return scaled_smooth(p, 1920, 1440); },
     PngKind::RGB16, true},
    {"DesktopWindow", [](const RgbPicture& p) { return on_desktop(p, 1280, 1024, 257, 131); },
     PngKind::RGB, false},
    {"DesktopWindowNearestOneAndAHalf",
     [](const RgbPicture& p) {
         return on_desktop(scaled_nearest(p, 960, 720), 1600, 1000, 333, 77);
     },
     PngKind::RGB, false},
    // Screenshots that show the mouse pointer, over boxes of the middle and
    // of the last column.
    {"PointerOverBoxes", [](const RgbPicture& p) { return with_pointer(p, 203, 151); },
     PngKind::RGB, false},
    {"PointerOverTheLastColumnNearestOneAndAHalf",
     [](const RgbPicture& p) { return with_pointer(scaled_nearest(p, 960, 720), 718, 500); },
     PngKind::RGB, false},
    {"PointerOverBoxesSmooth1920x1080",
     [](const RgbPicture& p) {
         return with_pointer(full_screen(scaled_smooth(p, 1440, 1080), 1920, 1080), 600, 333);
     },
     PngKind::RGB, false},
    {"DesktopWindowSmoothTwice",
     [](const RgbPicture& p) {
         return on_desktop(scaled_smooth(p, 1280, 960), 1700, 1100, 401, 60);
     },
     PngKind::RGBA, false},
};

void PrintTo(const Copy& c, std::ostream* os) {
    *os << c.name;
}

class FindCopy : public testing::TestWithParam<Copy> {};

// With its run given the answer is the picture's number, and drawn again
// it is the picture.
TEST_P(FindCopy, GivesThePictureWithItsRunAndNumber) {
    constexpr Saved SOURCE{777, 250};
    const std::vector<std::uint8_t> picture = picture_of(SOURCE);
    TemporaryFolder folder;
    const std::string file = (folder.path() / "shot.png").string();
    write_png(file, GetParam().made(rgb_of_raster(picture)), GetParam().kind,
              GetParam().interlaced);

    const ToolRun found =
        run_render_tool({"--find", file, "--state", std::to_string(SOURCE.run_number)});
    ASSERT_EQ(found.status, 0) << found.err;
    const std::vector<Place> places = places_in(found.out);
    ASSERT_EQ(places, (std::vector<Place>{{SOURCE.run_number, SOURCE.number}})) << found.out;
    EXPECT_TRUE(rendered_picture(places.front()) == picture);
}

INSTANTIATE_TEST_SUITE_P(Copies, FindCopy, testing::ValuesIn(COPIES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mapgen
