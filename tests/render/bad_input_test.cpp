// Every bad command line: status 2, one line on standard error, no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/render/joined_words.h"
#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {

namespace {

// "{dir}" stands for a fresh output folder, which holds one file, "blocker".
struct BadInput {
    // The suite appends this to the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    std::string name;
    std::vector<std::string> args;
};

// Several numeric rows sit right at the edge of a range: 65536 is one more than 16 bits hold, and
// 0 and 1001 lie on either side of what --count takes. When a limit of the tool moves, its row
// here must move too, or the row becomes a good command line and the test fails.
const BadInput BAD_INPUTS[] = {
    {"UnknownOption", {"--state", "1", "--out", "{dir}", "--colour"}},
    {"StrayArgument", {"--state", "1", "--out", "{dir}", "pictures"}},
    {"MissingValue", {"--out", "{dir}", "--state"}},
    {"FlagWithValue", {"--state", "1", "--out", "{dir}", "--force=yes"}},
    {"TwiceGiven", {"--state", "1", "--state", "2", "--out", "{dir}"}},
    {"TimeWithoutSeconds", {"--time", "14:03", "--out", "{dir}"}},
    {"TimeNotNumbers", {"--time", "ab:cd:ef", "--out", "{dir}"}},
    {"TimeFourDigitFraction", {"--time", "14:03:27.5000", "--out", "{dir}"}},
    {"TimeEmptyFraction", {"--time", "14:03:27.", "--out", "{dir}"}},
    {"TimeHour24", {"--time", "24:00:00", "--out", "{dir}"}},
    {"TimeMinute60", {"--time", "12:60:00", "--out", "{dir}"}},
    {"TimeSecond60", {"--time", "23:59:60", "--out", "{dir}"}},
    {"StateTooLarge", {"--state", "65536", "--out", "{dir}"}},
    {"StateNegative", {"--state", "-1", "--out", "{dir}"}},
    {"CountZero", {"--state", "1", "--count", "0", "--out", "{dir}"}},
    {"CountTooLarge", {"--state", "1", "--count", "1001", "--out", "{dir}"}},
    {"CountNotANumber", {"--state", "1", "--count", "5x", "--out", "{dir}"}},
    {"FirstZero", {"--state", "1", "--first", "0", "--out", "{dir}"}},
    {"FirstTooLarge", {"--state", "1", "--first", "100001", "--out", "{dir}"}},
    {"TimeAndState", {"--time", "14:03:27", "--state", "1", "--out", "{dir}"}},
    {"NeitherTimeNorState", {"--count", "2", "--out", "{dir}"}},
    {"NoOutput", {"--state", "1"}},
    {"CellsAndOut", {"--state", "1", "--cells", "--out", "{dir}"}},
    {"OutIsAFile", {"--state", "1", "--out", "{dir}/blocker"}},
    {"OutBelowAFile", {"--state", "1", "--out", "{dir}/blocker/pictures"}},
    {"FindWithOut", {"--find", "{dir}/blocker", "--out", "{dir}"}},
    {"FindWithFirst", {"--find", "{dir}/blocker", "--first", "3"}},
    {"FindEmptyName", {"--find="}},
    {"FindAllWithState", {"--find", "{dir}/blocker", "--all", "--state", "1"}},
    {"AllWithoutFind", {"--state", "1", "--all", "--out", "{dir}"}},
    {"CensusWithState", {"--census", "--state", "1"}},
    {"CensusWithOut", {"--census", "--out", "{dir}"}},
    {"GalleryWithoutOut", {"--gallery"}},
    {"GalleryWithCells", {"--state", "1", "--gallery", "--cells"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. A failure then shows the command line instead of raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << joined_words(c.args);
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, StatusTwoOneLineNoFile) {
    TemporaryFolder folder;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tool starts. As a regular file it can't serve as an output folder or as the parent of one.
    std::ofstream(folder.path() / "blocker") << "not a folder";
    // A copy, because GetParam gives a const reference and the placeholders are replaced in place.
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        // Only the first "{dir}" of an argument is replaced, and 5 is its length: "{dir}/blocker"
        // becomes the folder's path followed by "/blocker". Arguments without it, such as
        // "--force=yes", pass unchanged.
        if (const auto at = arg.find("{dir}"); at != std::string::npos) {
            arg.replace(at, 5, folder.path().string());
        }
    }

    const ToolRun run = run_render_tool(args);
    EXPECT_EQ(run.status, 2);
    // Together with the check that the text ends in a newline, a count of one proves a single,
    // complete line: the only newline is the last character.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("mapgen-render: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.names(), std::set<std::string>{"blocker"});
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BadInputTest, testing::ValuesIn(BAD_INPUTS),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace mapgen
