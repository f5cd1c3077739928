// What the parser makes of good command lines; bad ones are in bad_input_test.
#include "render/render_options.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/render/joined_words.h"

namespace mapgen {

namespace {

// Parses command lines in-process with parse_render_args and checks which alternative of the
// returned ParsedArgs variant holds the answer, and then its fields. Two tables drive the
// parameterized tests: one for lines that ask for a run to be drawn or listed, one for the tasks
// with alternatives of their own. Plain tests cover the precedence of help and version, a gallery
// asked for along with a run, and the arithmetic between a run's number and its random state.
struct Accepted {
    std::vector<std::string_view> args;
    std::int64_t ms_of_day;  // -1 where the run is given by --state
    // Compared only where ms_of_day is -1; the rows with a time put 0 here as filler.
    std::uint32_t state;
    int first;
    int count;
    std::string out;
    bool cells;
    bool force;
};

// Times are milliseconds since midnight: 14:03:27 is 14 * 3,600,000 + 3 * 60,000 + 27,000 =
// 50,607,000. The fraction is read as a decimal, so .5 adds 500 and .25 adds 250. Rows that leave
// out --first or --count expect 1 for it, and rows without --out expect an empty path.
const Accepted ACCEPTED[] = {
    {{"--time", "14:03:27", "--out", "pics"}, 50'607'000, 0, 1, 1, "pics", false, false},
    {{"--time=14:03:27.5", "--count=5", "--out=pics"}, 50'607'500, 0, 1, 5, "pics", false, false},
    {{"--time", "9:05:00.25", "--cells"}, 32'700'250, 0, 1, 1, "", true, false},
    {{"--time", "23:59:59.999", "--cells"}, 86'399'999, 0, 1, 1, "", true, false},
    {{"--time", "00:00:00", "--cells"}, 0, 0, 1, 1, "", true, false},
    {{"--out", "a b", "--force", "--state", "65535", "--first", "99001", "--count", "1000"},
     -1,
     65535,
     99001,
     1000,
     "a b",
     false,
     true},
    {{"--cells", "--first", "3", "--state", "0"}, -1, 0, 3, 1, "", true, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Accepted; a failing case then shows its command line.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << joined_words(c.args);
}

class ParseAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, FillsEveryOption) {
    const Accepted& c = GetParam();
    const ParsedArgs parsed = parse_render_args(c.args);
    // The pointer is dereferenced only in the failure message, which is evaluated only when it is
    // not null.
    const auto* error = std::get_if<ArgumentError>(&parsed);
    ASSERT_EQ(error, nullptr) << error->line;
    const auto& options = std::get<RenderOptions>(parsed);
    // Midnight is 0 and a valid time, so the test is for a negative value, not for zero.
    if (c.ms_of_day >= 0) {
        ASSERT_TRUE(std::holds_alternative<StartTime>(options.start));
        EXPECT_EQ(std::get<StartTime>(options.start).ms_of_day, c.ms_of_day);
    } else {
        ASSERT_TRUE(std::holds_alternative<RunNumber>(options.start));
        EXPECT_EQ(std::get<RunNumber>(options.start).number, c.state);
    }
    EXPECT_EQ(options.first, c.first);
    EXPECT_EQ(options.count, c.count);
    EXPECT_EQ(options.out.string(), c.out);
    EXPECT_EQ(options.cells, c.cells);
    EXPECT_EQ(options.force, c.force);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ParseAccepted, testing::ValuesIn(ACCEPTED));

// Help is expected even after an unknown option such as --bogus, which therefore must not end the
// parse with an error first.
TEST(ParseHelp, WinsWhereverItStandsAndSaysWherePicturesCountFrom) {
    for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--help"},
                                                      {"-h"},
                                                      {"--bogus", "--help"},
                                                      {"--bogus", "-h"},
                                                      {"--state", "1", "--help"},
                                                      {"--state", "1", "-h"}}) {
        EXPECT_TRUE(std::holds_alternative<HelpRequested>(parse_render_args(args)))
            << joined_words(args);
    }
    EXPECT_NE(render_usage().find("counted from 1"), std::string_view::npos);
}

TEST(ParseVersion, WinsWhereverItStandsButHelpComesFirst) {
    for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--version"},
                                                      {"--bogus", "--version"},
                                                      {"--state", "1", "--version"}}) {
        EXPECT_TRUE(std::holds_alternative<VersionRequested>(parse_render_args(args)));
    }
    // --version stands first here and help still wins, so the order of the words does not decide.
    const std::vector<std::string_view> both{"--version", "--help"};
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(parse_render_args(both)));
}

struct OtherTask {
    std::vector<std::string_view> args;
    std::string find;  // --find's file; empty for the other tasks
    std::int64_t run;  // --state given, -2 for --time, -1 for none
    bool all;
    bool census;
    std::string gallery_only;  // --out of --gallery without a run
    bool force = false;        // and whether it replaces index.html
};

// The --time row checks only that a StartTime came back, not its value. A closing -- is accepted
// and changes nothing.
const OtherTask OTHER_TASKS[] = {
    {{"--find", "shot.png"}, "shot.png", -1, false, false, ""},
    {{"--find=shot.png", "--all"}, "shot.png", -1, true, false, ""},
    {{"--state", "7", "--find", "a b.png"}, "a b.png", 7, false, false, ""},
    {{"--find", "shot.png", "--time", "14:03:27"}, "shot.png", -2, false, false, ""},
    {{"--census"}, "", -1, false, true, ""},
    {{"--gallery", "--out", "pics"}, "", -1, false, false, "pics"},
    {{"--gallery", "--force", "--out", "pics"}, "", -1, false, false, "pics", true},
    {{"--find", "shot.png", "--"}, "shot.png", -1, false, false, ""},
};

void PrintTo(const OtherTask& c, std::ostream* os) {
    *os << joined_words(c.args);
}

class ParseOtherTask : public testing::TestWithParam<OtherTask> {};

TEST_P(ParseOtherTask, GivesTheTaskAndItsOptions) {
    const OtherTask& c = GetParam();
    const ParsedArgs parsed = parse_render_args(c.args);
    const auto* error = std::get_if<ArgumentError>(&parsed);
    ASSERT_EQ(error, nullptr) << error->line;
    EXPECT_EQ(std::holds_alternative<CensusRequested>(parsed), c.census);
    const auto* gallery = std::get_if<GalleryOnly>(&parsed);
    // Without a GalleryOnly the folder reads as empty, which is what the rows of the other tasks
    // expect.
    EXPECT_EQ(gallery != nullptr ? gallery->out.string() : "", c.gallery_only);
    EXPECT_EQ(gallery != nullptr && gallery->force, c.force);
    const auto* find = std::get_if<FindOptions>(&parsed);
    // Has to be fatal: the lines below dereference find.
    ASSERT_EQ(find != nullptr, !c.find.empty());
    if (find == nullptr) return;
    EXPECT_EQ(find->file.string(), c.find);
    EXPECT_EQ(find->all, c.all);
    // Run 0 is a valid number, so a missing run is told by the optional being empty.
    ASSERT_EQ(find->run.has_value(), c.run != -1);
    if (c.run >= 0) {
        EXPECT_EQ(std::get<RunNumber>(*find->run).number, c.run);
    } else if (c.run == -2) {
        EXPECT_TRUE(std::holds_alternative<StartTime>(*find->run));
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ParseOtherTask, testing::ValuesIn(OTHER_TASKS));

// With a run given, --gallery is a flag in RenderOptions instead of the GalleryOnly alternative.
TEST(ParseGallery, AfterARunIsAskedForWithIt) {
    const std::vector<std::string_view> args{"--state", "3", "--out", "pics", "--gallery"};
    const ParsedArgs parsed = parse_render_args(args);
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed));
    EXPECT_TRUE(std::get<RenderOptions>(parsed).gallery);
}

// The state is the run number times 256: 1 gives 256, and 65535 gives 16,776,960, which is
// 0xFFFF00. run_number turns that back into 65535.
TEST(ParseState, PicksTheRandomStateStraight) {
    EXPECT_EQ(start_random_state(RunNumber{0}), 0u);
    EXPECT_EQ(start_random_state(RunNumber{1}), 256u);
    EXPECT_EQ(start_random_state(RunNumber{65535}), 0xFFFF00u);
    EXPECT_EQ(run_number(0xFFFF00u), 65535u);
}

}  // namespace

}  // namespace mapgen
