// Options where values are expected, and "--": a slip such as "--out
// --force" is refused rather than taken for a name, and help is asked for
// only by an option.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "render/render_options.h"
#include "tests/render/joined_words.h"

namespace mapgen {
namespace {

struct Case {
    std::vector<std::string_view> args;
    std::string error;  // empty when the command line is accepted
};

const Case CASES[] = {
    {{"--state", "0", "--out", "--force"}, "--out needs a folder, not '--force'"},
    {{"--find", "--all"}, "--find needs a file, not '--all'"},
    {{"--state", "1", "--out", "-h"}, "--out needs a folder, not '-h'"},
    {{"--state", "--help", "--cells"}, "--state needs a number, not '--help'"},
    {{"--time", "--version", "--cells"}, "--time needs a time of day, not '--version'"},
    {{"--count", "--", "--state", "1", "--cells"}, "--count needs a number, not '--'"},
    {{"--state", "1", "--cells", "--", "--help"}, "unexpected argument '--help' (see --help)"},
    {{"--state", "1", "--cells", "--", "-h"}, "unexpected argument '-h' (see --help)"},
    {{"--state", "1", "--cells", "--"}, ""},
    {{"--", "--cells"}, "unexpected argument '--cells' (see --help)"},
    // Given with "=", the value is plainly meant.
    {{"--state", "1", "--out=--force"}, ""},
    // The last picture asked for, not the first, meets the limit.
    {{"--state", "1", "--first", "99998", "--count", "3", "--cells"}, ""},
    {{"--state", "1", "--first", "100000", "--count", "3", "--cells"},
     "--first 100000 --count 3 goes on to picture 100002: the last one drawn is 100000"},
    // Values that would speak to a terminal are shown as escapes.
    {{"--time", "12:00\x1b[31m", "--cells"},
     "--time '12:00\\x1b[31m' is not a time like 14:03:27 or 14:03:27.500"},
    {{"--state", "1", "--cells", "--", "\x1b]0;owned\a\n"},
     "unexpected argument '\\x1b]0;owned\\x07\\n' (see --help)"},
    {{"--state", "\xff\t\xc2\x9b\x32J", "--cells"},
     "--state takes a whole number from 0 to 65535, not '\\xff\\t\\xc2\\x9b2J'"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << joined_words(c.args);
}

class OptionValue : public testing::TestWithParam<Case> {};

TEST_P(OptionValue, IsTakenOrRefusedWithItsReason) {
    const ParsedArgs parsed = parse_render_args(GetParam().args);
    const auto* error = std::get_if<ArgumentError>(&parsed);
    EXPECT_EQ(error != nullptr ? error->line : "", GetParam().error);
    EXPECT_FALSE(std::holds_alternative<HelpRequested>(parsed));
    EXPECT_FALSE(std::holds_alternative<VersionRequested>(parsed));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, OptionValue, testing::ValuesIn(CASES));

TEST(OptionValue, OutGivenWithEqualsMayLookLikeAnOption) {
    const std::vector<std::string_view> args = {"--state", "1", "--out=--force"};
    const ParsedArgs parsed = parse_render_args(args);
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed));
    EXPECT_EQ(std::get<RenderOptions>(parsed).out.string(), "--force");
    EXPECT_FALSE(std::get<RenderOptions>(parsed).force);
}

}  // namespace
}  // namespace mapgen
