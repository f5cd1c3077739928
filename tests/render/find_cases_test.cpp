// What --find says, case by case: a run and picture first, a time a second
// off, a picture covered, cut off or too small, several pictures in one
// screenshot, and a picture many random states draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "find/picture_grid.h"
#include "find/state_search.h"
#include "runs/run_start.h"
#include "runs/run_times.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"
#include "text/time_of_day.h"

namespace mapgen {
namespace {

// The expected raster, drawn within the test from the run's starting state. Comparing it with
// rendered_picture, which comes from the tool, checks that a place the tool printed does draw the
// picture it was shown.
std::vector<std::uint8_t> picture_of(const Place& place) {
    return drawn_picture(start_random_state(RunNumber{place.run_number}), place.first);
}

RgbPicture shot_of(const Place& place) {
    return rgb_of_raster(picture_of(place));
}

// 14:03:28 starts the run the README tells of; 14:03:27 is a second early.
constexpr std::int64_t AT_14_03_28 = 50'608'000;
// The run number is worked out from the time, so the two cannot disagree. FIND_CASES uses it in
// its arguments and so must stay below it: objects in one file are initialised in the order they
// are defined.
const Place README_RUN{run_number(start_random_state(StartTime{AT_14_03_28})), 5};
// Run 36524 opens with a picture all of sea.
const Place ALL_SEA{36524, 1};
const Place LEFT{4321, 300};
const Place RIGHT{777, 250};

// A newline at the end of the text adds no empty line, so the size is the number of lines printed
// and back() is the last of them.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The picture with one box of another colour: no random state draws it.
RgbPicture altered(const Place& place) {
    std::vector<std::uint8_t> raster = picture_of(place);
    // Boxes are 10 pixels apart and their insides begin at pixel 1, so x 401 to 409 and y 301 to
    // 309 fill the inside of the box in column 40 and row 30, counted from 0.
    for (int y = 301; y < 310; ++y) {
        for (int x = 401; x < 410; ++x) {
            std::uint8_t& pixel = raster[static_cast<std::size_t>(y * 640 + x)];
            // A 2 becomes 6 and anything else becomes 2, so each pixel changes whatever the box
            // held.
            pixel = pixel == 2 ? 6 : 2;
        }
    }
    return rgb_of_raster(raster);
}

// One run of --find: `shot` makes the image, `more_args` follow the file's name on the command
// line, and `check` is called once the exit status has proved to be `status`. A status other than
// 0 also means one line of errors is expected.
struct FindCase {
    std::string name;
    std::function<RgbPicture()> shot;
    std::vector<std::string> more_args;
    int status;
    std::function<void(const ToolRun&)> check;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

// Each place the answer gives for picture `index` (from 0) of several
// draws the picture.
void expect_section_draws(const std::string& out, std::size_t index, const Place& place) {
    // Headings count from 1, so index 0 looks for "picture 1 of 2". The 2 is fixed: this serves
    // images with exactly two pictures.
    const std::string heading = "picture " + std::to_string(index + 1) + " of 2";
    const std::size_t at = out.find(heading);
    ASSERT_NE(at, std::string::npos) << out;
    // After the last picture there is no further heading and find gives npos. The length end - at
    // is then huge, and substr stops at the end of the text, so the last section runs to the end.
    const std::size_t end = out.find("picture " + std::to_string(index + 2) + " of 2", at);
    const std::vector<Place> places = places_in(out.substr(at, end - at));
    ASSERT_FALSE(places.empty()) << out;
    // A render that fails gives an empty raster, which cannot equal the picture, so it does not
    // pass unnoticed.
    EXPECT_TRUE(rendered_picture(places.front()) == picture_of(place)) << out;
}

const FindCase FIND_CASES[] = {
    {"RunAndPictureFirstThenItsTimeThenTheRandomState",
     [] { return shot_of(README_RUN); },
     {},
     0,
     [](const ToolRun& run) {
         const std::vector<std::string> lines = lines_of(run.out);
         ASSERT_GE(lines.size(), 3u) << run.out;
         EXPECT_TRUE(lines.front().starts_with("--state ")) << run.out;
         EXPECT_TRUE(rendered_picture(places_in(lines.front()).at(0)) == picture_of(README_RUN));
         EXPECT_TRUE(lines.back().starts_with("random state ")) << run.out;
         // The time of day it names starts that run.
         const std::size_t at = lines.front().find("starts at ");
         ASSERT_NE(at, std::string::npos) << run.out;
         // 10 is the length of "starts at ". Reading one word from there takes the time and leaves
         // the rest of the line.
         std::istringstream words(lines.front().substr(at + 10));
         std::string time;
         words >> time;
         const auto ms = parse_time_of_day(time);
         ASSERT_TRUE(std::holds_alternative<std::int64_t>(ms)) << time;
         // The way back from the answer: the time gives a random state, the state a run number,
         // and that must be the run named on the same line.
         EXPECT_EQ(run_number(start_random_state(StartTime{std::get<std::int64_t>(ms)})),
                   places_in(lines.front()).at(0).run_number);
     }},
    {"WithItsTimeThePictureNumberFirst",
     [] { return shot_of(README_RUN); },
     {"--time", "14:03:28"},
     0,
     [](const ToolRun& run) {
         // The space after 5 matters: without it, an answer of picture 50 would pass too.
         EXPECT_TRUE(run.out.starts_with("--state " + std::to_string(README_RUN.run_number) +
                                         " --first 5 "))
             << run.out;
         EXPECT_TRUE(has(lines_of(run.out).front(), "14:03:28")) << run.out;
     }},
    {"WithItsStateTheTimesThatStartItNearestNow",
     [] { return shot_of(README_RUN); },
     {"--state", std::to_string(README_RUN.run_number)},
     0,
     [](const ToolRun& run) {
         const std::vector<std::string> lines = lines_of(run.out);
         ASSERT_GE(lines.size(), 2u) << run.out;
         EXPECT_TRUE(lines[1].starts_with("nearest now (")) << run.out;
         // Three times, each starting the run; --all does not go with --state.
         const std::string times = lines[1].substr(lines[1].find("it starts at ") + 13);
         // The rest of the line should hold nothing but times, as each word is parsed as one. They
         // are separated by commas, which stay attached to the words.
         std::istringstream words(times);
         std::size_t count = 0;
         for (std::string time; words >> time; ++count) {
             if (time.ends_with(",")) time.pop_back();
             const auto ms = parse_time_of_day(time);
             ASSERT_TRUE(std::holds_alternative<std::int64_t>(ms)) << lines[1];
             // The flag is true for a time written without a fraction, such as 14:03:28, and false
             // for one with a point in it. The first run listed for that start must be the one
             // asked about.
             const StartTime start{std::get<std::int64_t>(ms), time.find('.') == std::string::npos};
             EXPECT_EQ(runs_of_start(start).front().run_number, README_RUN.run_number) << time;
         }
         EXPECT_EQ(count, 3u) << lines[1];
     }},
    {"ATimeASecondOffNamesTheRunOfTheNextSecondFirst",
     [] { return shot_of(README_RUN); },
     {"--time", "14:03:27"},
     1,
     [](const ToolRun& run) {
         // The time is in milliseconds, so 1000 less is the 14:03:27 given on the command line.
         // The run of that second is the one the error must name.
         const std::uint32_t asked = run_number(start_random_state(StartTime{AT_14_03_28 - 1000}));
         EXPECT_TRUE(has(run.err, "--state " + std::to_string(asked) + " ")) << run.err;
         EXPECT_TRUE(has(run.err, "never show")) << run.err;
         const std::vector<std::string> lines = lines_of(run.out);
         ASSERT_FALSE(lines.empty());
         // The first line must name this place and no other; further answers may follow on later
         // lines.
         EXPECT_EQ(places_in(lines.front()), std::vector<Place>{README_RUN}) << run.out;
         EXPECT_TRUE(has(lines.front(), "14:03:28, 1 s later")) << run.out;
         // Later lines may name other runs or numbers, but each of them must draw the very same
         // picture.
         for (const Place& place : places_in(run.out)) {
             EXPECT_TRUE(rendered_picture(place) == picture_of(README_RUN)) << run.out;
         }
     }},
    {"CoveredByAWindow",
     [] { return with_pane(on_desktop(shot_of(LEFT), 1280, 1024, 257, 131), 557, 100, 600, 700); },
     {},
     1,
     [](const ToolRun& run) {
         // Boxes 0 to 29 lie left of the window, which begins at the 300th pixel.
         EXPECT_TRUE(has(run.err, "only 30 of the 49 columns")) << run.err;
         // The pane reaches from y 100 to 799, beyond the picture's 131 to 610 at both ends, so no
         // row of boxes has its right part showing.
         EXPECT_TRUE(has(run.err, "covered")) << run.err;
     }},
    {"CoveredAcrossItsMiddle",
     [] { return with_pane(shot_of(LEFT), 0, 200, 640, 100); },
     {},
     1,
     [](const ToolRun& run) {
         // Rows 20 to 29 of boxes lie under the pane, which covers y 200 to 299.
         EXPECT_TRUE(has(run.err, "all 49 columns and only 38 of the 48 rows")) << run.err;
         // The inside of the last column, 48, ends at 489, and rows 20 to 29 span 201 to 299: the
         // message gives the boxes' insides in pixels and leaves out the line before the first
         // box.
         EXPECT_TRUE(has(run.err, "the boxes at x 1 to 489, y 201 to 299 are covered")) << run.err;
     }},
    {"CutOffAtTheScreensRightEdge",
     [] { return with_window(desktop(1024, 768), shot_of(LEFT), 700, 100); },
     {},
     1,
     [](const ToolRun& run) {
         // 324 pixels of the picture are on the screen: 32 whole boxes.
         EXPECT_TRUE(has(run.err, "only 32 of the 49 columns")) << run.err;
         EXPECT_TRUE(has(run.err, "cut off at the image's right edge")) << run.err;
     }},
    {"CutOffAtTheScreensBottom",
     [] { return with_window(desktop(1024, 768), shot_of(LEFT), 100, 500); },
     {},
     1,
     [](const ToolRun& run) {
         // 768 - 500 leaves 268 pixel rows on the screen: 26 whole boxes and 8 pixels of the next,
         // and that is enough for it to count as the 27th. At the right edge above, the 4 pixels
         // left of a 33rd column are not.
         EXPECT_TRUE(has(run.err, "all 49 columns and only 27 of the 48 rows")) << run.err;
         EXPECT_TRUE(has(run.err, "cut off at the image's bottom edge")) << run.err;
     }},
    {"ShownTooSmall",
     [] { return on_desktop(scaled_nearest(shot_of(LEFT), 200, 150), 800, 600, 100, 100); },
     {},
     1,
     [](const ToolRun& run) {
         // 640 pixels shrunk to 200 make a box 10 x 200 / 640 = 3.125 pixels wide, one short step
         // below what can be read.
         EXPECT_TRUE(has(run.err, "read from 3 pixels across")) << run.err;
         // The least size the message names, 256 by 192, is 0.4 of 640 by 480, or 4 pixels to a
         // box.
         EXPECT_TRUE(has(run.err, "256 by 192")) << run.err;
     }},
    {"TwoSideBySide",
     [] {
         // The first picture covers x 20 to 659, so the second, at 700, does not overlap it. They
         // also differ in height on the screen, which keeps their rows of boxes from forming one
         // grid.
         return with_window(on_desktop(shot_of(LEFT), 1400, 700, 20, 100), shot_of(RIGHT), 700,
                            150);
     },
     {},
     0,
     [](const ToolRun& run) {
         expect_section_draws(run.out, 0, LEFT);
         expect_section_draws(run.out, 1, RIGHT);
     }},
    {"TwoStackedInTheirRun",
     [] {
         // The first picture ends at y 519 and the second begins at 560. Both are the same
         // picture, so the same place is expected twice: an answer is given for each picture
         // shown, not for each distinct one.
         return with_window(on_desktop(shot_of(RIGHT), 1000, 1100, 100, 40), shot_of(RIGHT), 150,
                            560);
     },
     {"--state", std::to_string(RIGHT.run_number)},
     0,
     [](const ToolRun& run) {
         // The parentheses around the vector are needed: the preprocessor would otherwise take the
         // comma inside the braces as one between the macro's arguments.
         EXPECT_EQ(places_in(run.out), (std::vector<Place>{RIGHT, RIGHT})) << run.out;
     }},
    {"OneAlteredBesideOneIntact",
     [] {
         return with_window(on_desktop(altered(LEFT), 1400, 700, 20, 100), shot_of(RIGHT), 700,
                            150);
     },
     {},
     0,
     [](const ToolRun& run) {
         // The text is split at the second heading so that the refusal must stand in the first
         // picture's part. The exit status is 0 all the same, as one of the two was found.
         const std::size_t second = run.out.find("picture 2 of 2");
         ASSERT_NE(second, std::string::npos) << run.out;
         EXPECT_TRUE(has(run.out.substr(0, second), "no random state draws this picture"))
             << run.out;
         expect_section_draws(run.out, 1, RIGHT);
     }},
    {"AllSeaInOneSummary",
     [] { return shot_of(ALL_SEA); },
     {},
     0,
     [](const ToolRun& run) {
         const std::vector<std::string> lines = lines_of(run.out);
         ASSERT_EQ(lines.size(), 4u) << run.out;
         const std::vector<Place> places = places_in(run.out);
         // Many states draw this picture, yet without --all a single place is named and the others
         // are summed up in a count.
         ASSERT_EQ(places.size(), 1u) << run.out;
         EXPECT_TRUE(rendered_picture(places.front()) == picture_of(ALL_SEA));
         // The run's times nearest now, as it has several.
         EXPECT_TRUE(lines[1].starts_with("nearest now (")) << run.out;
         // The number comes from searching the same boxes here, so it is not a figure to keep up
         // to date by hand.
         const std::size_t states =
             states_drawing(read_pictures(shot_of(ALL_SEA)).pictures.at(0).boxes).size();
         // Makes sure the picture is still one that several states draw; with a single state this
         // case would not test the summary.
         EXPECT_GT(states, 3u);
         EXPECT_TRUE(lines[3].starts_with(std::to_string(states) + " random states draw"))
             << run.out;
     }},
    {"AllSeaWithAllListsEveryRun",
     [] { return shot_of(ALL_SEA); },
     {"--all"},
     0,
     [](const ToolRun& run) {
         const std::vector<std::string> lines = lines_of(run.out);
         ASSERT_GT(lines.size(), 4u);
         // Every time that starts the run comes first.
         EXPECT_TRUE(lines[1].starts_with("it starts at ")) << lines[1];
         std::istringstream shown(lines[2]);
         std::string word;
         std::size_t runs = 0;
         // The first two words of the line are skipped and the third is read as the number of
         // runs.
         shown >> word >> word >> runs;
         const std::vector<Place> places = places_in(run.out);
         // One place more than there are runs: the opening answer names a place, and the list then
         // names one for each run.
         EXPECT_EQ(places.size(), runs + 1) << lines[2];
         EXPECT_TRUE(rendered_picture(places.back()) == picture_of(ALL_SEA));
         // The last place and the middle one stand for the list, as each check renders a picture
         // with the tool.
         EXPECT_TRUE(rendered_picture(places[places.size() / 2]) == picture_of(ALL_SEA));
     }},
};

class FindAnswers : public testing::TestWithParam<FindCase> {};

TEST_P(FindAnswers, SayWhatTheImageShows) {
    const FindCase& c = GetParam();
    TemporaryFolder folder;
    const std::string file = (folder.path() / "shot.png").string();
    write_png(file, c.shot(), PngKind::RGB);
    std::vector<std::string> args = {"--find", file};
    args.insert(args.end(), c.more_args.begin(), c.more_args.end());
    const ToolRun run = run_render_tool(args);
    // This comes before `check`, which indexes lines and places that an answer of another kind may
    // not have. Both outputs are shown on failure, as either may hold the reason.
    ASSERT_EQ(run.status, c.status) << run.out << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.err, "");
    } else {
        // One newline means one line: an error must neither run on over several lines nor lack its
        // line end.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    c.check(run);
}

// The case's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FindAnswers, testing::ValuesIn(FIND_CASES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mapgen
