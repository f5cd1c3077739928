// Names as messages show them and as shell words give them: text stays as
// it is, what could move a terminal becomes an escape.
#include <gtest/gtest.h>

#include <string>

#include "text/quoted_name.h"
#include "text/shell_words.h"

namespace mapgen {
namespace {

// Runs each row's raw text through visible, in_quotes and shell_word and compares the results with
// the spellings in the table. A new case needs only a new row with a name of its own.
struct Shown {
    const char* name;
    std::string text;
    std::string visible;
    std::string word;
};

// Octal escapes take three digits, so in \2331m the 1 stays text. The printf argument is a format:
// % is doubled, and a leading dash becomes \055 or it would read as an option. Command
// substitution drops trailing newlines, so a / follows the last one.
const Shown SHOWN[] = {
    {"Plain", "pictures/map.png", "pictures/map.png", "pictures/map.png"},
    {"Utf8Kept", "caf\xc3\xa9 \xe2\x9c\x93", "caf\xc3\xa9 \xe2\x9c\x93",
     "'caf\xc3\xa9 \xe2\x9c\x93'"},
    {"Quote", "it's", "it's", "'it'\\''s'"},
    {"Newline", "a\nb", "a\\nb", "\"$(printf 'a\\012b')\""},
    {"TrailingNewline", "a\n", "a\\n", "\"$(printf 'a\\012/')\""},
    {"Escape", "\x1b[2J", "\\x1b[2J", "\"$(printf '\\033[2J')\""},
    {"C1AsUtf8", "\xc2\x9b\x31m", "\\xc2\\x9b1m", "\"$(printf '\\302\\2331m')\""},
    {"Delete", "a\x7f", "a\\x7f", "\"$(printf 'a\\177')\""},
    {"NoUtf8", "\xff it's 100%", "\\xff it's 100%", "\"$(printf '\\377 it'\\''s 100%%')\""},
    {"Overlong", "\xc0\xaf", "\\xc0\\xaf", "\"$(printf '\\300\\257')\""},
    {"Backslash", "\\\x01", "\\\\x01", "\"$(printf '\\\\\\001')\""},
    {"LeadingDash", "-n\x01", "-n\\x01", "\"$(printf '\\055n\\001')\""},
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.name;
}

class ShownName : public testing::TestWithParam<Shown> {};

TEST_P(ShownName, IsTextOrEscapes) {
    EXPECT_EQ(visible(GetParam().text), GetParam().visible);
    // Needs no column: the quotes go round the visible form unchanged, so it's gives 'it's'.
    EXPECT_EQ(in_quotes(GetParam().text), "'" + GetParam().visible + "'");
    EXPECT_EQ(shell_word(GetParam().text), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Names, ShownName, testing::ValuesIn(SHOWN),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
