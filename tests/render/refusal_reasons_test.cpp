// Why --find reads no picture, screenshot by screenshot: each refusal gives
// the reasons the finder saw, where it saw them, and no other.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "find/picture_grid.h"
#include "image_reading/image_reading.h"
#include "render/missing_picture.h"
#include "runs/run_start.h"
#include "tests/support/jpeg_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

// Each value needs its row in REASON_WORDS. The test walks those rows, so a reason without one
// would be neither demanded nor forbidden.
enum class Reason { TOO_SMALL, COVERED, CUT_OFF, TURNED, BLURRED };

// The words that give each reason.
const std::pair<Reason, const char*> REASON_WORDS[] = {
    {Reason::TOO_SMALL, "too small to read"},
    {Reason::COVERED, "covered by something in front of it"},
    {Reason::CUT_OFF, "cut off at the image's"},
    {Reason::TURNED, "turned by about"},
    {Reason::BLURRED, "too blurred or too compressed"},
};

// The shot the cases cover, crop, turn or shrink. Its grid has 49 columns and 48 rows, and box n
// starts at pixel 10n + 1, which gives the numbers in the table: a pane from (400, 300) to the
// bottom right corner hides columns 40 to 48 and rows 30 to 47, whose insides are x 401 to 489 and
// y 301 to 479.
RgbPicture window_shot() {
    return rgb_of_raster(drawn_picture(start_random_state(RunNumber{4321}), 1));
}

// The shot as a JPEG of that quality reads it back.
RgbPicture through_jpeg(const RgbPicture& shot, int quality) {
    // read_image_as_rgb takes a path, so the JPEG has to pass through a file. The picture to
    // return is made before the folder is destroyed at the end of the function.
    TemporaryFolder folder;
    const auto file = folder.path() / "shot.jpg";
    write_jpeg(file, shot, {quality, false, true, false});
    return read_image_as_rgb(file);
}

struct Refused {
    const char* name;
    // A function, so that the picture is drawn when its test runs and not when the table is set up
    // at the start of the program.
    std::function<RgbPicture()> shot;
    // The full set: a reason left out here must be absent from the refusal.
    std::set<Reason> reasons;
    // Other words the refusal holds, as where or how much.
    std::vector<std::string> words;
};

// Names the tests as well as the failures, since PrintToStringParamName below takes its text from
// here. The name must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class RefusalReasons : public testing::TestWithParam<Refused> {};

TEST_P(RefusalReasons, NameWhatTheFinderSawAndNothingElse) {
    const Refused& c = GetParam();
    const GridReading reading = read_pictures(c.shot());
    // Stops the test when a picture was read after all, as there is then no refusal to examine.
    ASSERT_TRUE(reading.pictures.empty());
    const std::string why = why_no_picture(reading);
    for (const auto& [reason, words] : REASON_WORDS) {
        // Compares two truths, so one line checks both ways: a listed reason has to appear, and an
        // unlisted one must not.
        EXPECT_EQ(why.find(words) != std::string::npos, c.reasons.contains(reason))
            << words << " in: " << why;
    }
    // These pin the numbers and sides. In NarrowPaneOverAWholeGrid the pane spans x 200 to 225 and
    // y 100 to 400: it hides columns 20 and 21 fully and column 22 only in part, over rows 10 to
    // 39, hence 2 * 30 = 60 boxes.
    for (const std::string& words : c.words) {
        EXPECT_NE(why.find(words), std::string::npos) << words << " in: " << why;
    }
    // Boxes all read, yet refused, was said of covered and cut off grids.
    const std::string whole = std::to_string(GRID_COLUMNS * VISIBLE_ROWS);
    // With 49 columns and 48 rows this looks for "2352 of its 2352 boxes".
    EXPECT_EQ(why.find(whole + " of its " + whole + " boxes"), std::string::npos) << why;
}

// The window's picture lies at x 0 to 490, its boxes' insides 9 pixels of
// every 10 from (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Screenshots, RefusalReasons,
    testing::Values(
        Refused{
            "ScaledTo35Percent",
            [] { return on_desktop(scaled_by_area(window_shot(), 224, 168), 800, 600, 90, 70); },
            {Reason::TOO_SMALL},
            {"256 by 192 pixels or larger"}},
        Refused{"BottomRightCornerCovered",
                [] { return with_pane(window_shot(), 400, 300, 240, 180); },
                {Reason::COVERED},
                {"the boxes at x 401 to 489, y 301 to 479"}},
        Refused{"MiddleCovered",
                [] { return with_pane(window_shot(), 200, 150, 240, 180); },
                {Reason::COVERED},
                {"the boxes at x 201 to 439, y 151 to 329"}},
        Refused{"TopLeftCornerCovered",
                [] { return with_pane(window_shot(), 0, 0, 200, 150); },
                {Reason::COVERED},
                {"the boxes at x 1 to 199, y 1 to 149"}},
        // Boxes 0 to 38 are whole left of x 400.
        Refused{"CroppedAtX400",
                [] { return cropped(window_shot(), 0, 0, 400, 480); },
                {Reason::CUT_OFF},
                {"only 39 of the 49 columns", "cut off at the image's right edge"}},
        Refused{"CroppedFromX100",
                [] { return cropped(window_shot(), 100, 0, 540, 480); },
                {Reason::CUT_OFF},
                {"only 39 of the 49 columns", "cut off at the image's left edge"}},
        Refused{"CroppedAtY300",
                [] { return cropped(window_shot(), 0, 0, 640, 300); },
                {Reason::CUT_OFF},
                {"only 30 of the 48 rows", "cut off at the image's bottom edge"}},
        Refused{"CutOffAtTheScreensRightAndCovered",
                [] {
                    // The window starts at x 700 of 1024, so only 324 of the grid's 490 pixels fit
                    // and its right side is lost. The pane lies 100 pixels into the grid and 200
                    // down, over columns 10 to 19 and rows 20 to 29, all within the part still
                    // seen, so both reasons must be given.
                    return with_pane(with_window(desktop(1024, 768), window_shot(), 700, 100), 800,
                                     300, 100, 100);
                },
                {Reason::CUT_OFF, Reason::COVERED},
                {"cut off at the image's right edge", "the boxes at x 801 to 899, y 301 to 399"}},
        Refused{"TurnedByADegree",
                [] { return turned(window_shot(), 1); },
                {Reason::TURNED},
                {"turned by about 1.0\u00b0 anticlockwise"}},
        Refused{"TurnedClockwiseOnADesktop",
                [] { return turned(on_desktop(window_shot(), 900, 700, 130, 110), -1.5); },
                {Reason::TURNED},
                {"turned by about 1.5\u00b0 clockwise"}},
        Refused{"JpegQuality5",
                [] { return through_jpeg(window_shot(), 5); },
                {Reason::BLURRED},
                {"spread over it"}},
        // Every row and column read, but two columns hidden down 30 rows.
        Refused{"NarrowPaneOverAWholeGrid",
                [] { return with_pane(window_shot(), 200, 100, 25, 300); },
                {Reason::COVERED},
                {"60 of its boxes", "those at x"}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace mapgen
