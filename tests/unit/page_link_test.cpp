/*
 * Checks how a page address's fragment becomes a link and what the reader is told about it.
 * parse_page_link yields one of three alternatives, NoLink, PageLink or BadLink, and link_notice
 * turns that result into a sentence, or into empty text when there is nothing to say. The cases
 * cover accepted spellings, malformed ones, unknown fields and hostile field names.
 */
#include "web/page_link.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace mapgen {
namespace {

TEST(PageLinkTest, EmptyFragmentIsNoLink) {
    EXPECT_TRUE(std::holds_alternative<NoLink>(parse_page_link("")));
    EXPECT_TRUE(std::holds_alternative<NoLink>(parse_page_link("#")));
}

struct GoodLink {
    const char* fragment;
    std::uint32_t run;
    std::uint32_t first;
};

TEST(PageLinkTest, NamesItsRunAndPicture) {
    // The leading # is optional, the fields come in either order, and first is 1 when left out.
    // 65535 and 100000 are the largest values accepted.
    const GoodLink cases[] = {
        {"#state=63208&first=5", 63208, 5},   {"state=63208&first=5", 63208, 5},
        {"#first=7&state=0", 0, 7},           {"#state=65535", 65535, 1},
        {"#state=1&first=100000", 1, 100000},
    };
    for (const GoodLink& good : cases) {
        SCOPED_TRACE(good.fragment);
        const ParsedLink parsed = parse_page_link(good.fragment);
        const auto* link = std::get_if<PageLink>(&parsed);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->run_number, good.run);
        EXPECT_EQ(link->first, good.first);
    }
}

TEST(PageLinkTest, MalformedLinksSayWhy) {
    // Each entry breaks one rule: a number just outside its range, a sign, a missing or trailing
    // part, a repeated field, no state, or more digits than 64 bits can hold.
    const char* cases[] = {
        "#state=65536",     "#state=-1", "#state=",          "#state=12x",
        "#state=+5",        "#first=5",  "#state=1&first=0", "#state=1&first=100001",
        "#state=1&state=2", "#picture",  "#state=1&",        "#state=99999999999999999999",
    };
    for (const char* fragment : cases) {
        SCOPED_TRACE(fragment);
        const ParsedLink parsed = parse_page_link(fragment);
        const auto* bad = std::get_if<BadLink>(&parsed);
        ASSERT_NE(bad, nullptr);
        EXPECT_FALSE(bad->reason.empty());
    }
}

TEST(PageLinkTest, OtherFieldsAreIgnoredAndNamed) {
    struct Case {
        const char* fragment;
        std::uint32_t first;
        const char* notice;
    };
    // A field without a value, such as size, is still named. Three names at most are spelled out,
    // so a to e give three names "and 2 more"; the value of c, with its escape character, is not
    // repeated.
    const Case cases[] = {
        {"#state=63208&first=5&x=1", 5,
         "This link's field 'x' was ignored: the page knows only state and first."},
        {"#colour=red&state=63208&size", 1,
         "This link's fields 'colour' and 'size' were ignored: the page knows only state and "
         "first."},
        {"#a&b&state=63208&c=\x1b[2J&d&e", 1,
         "This link's fields 'a', 'b', 'c' and 2 more were ignored: the page knows only state "
         "and first."},
        {"#state=63208&first=2", 2, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fragment);
        const ParsedLink parsed = parse_page_link(each.fragment);
        const auto* link = std::get_if<PageLink>(&parsed);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->run_number, 63208u);
        EXPECT_EQ(link->first, each.first);
        EXPECT_EQ(link_notice(parsed), each.notice);
    }
}

TEST(PageLinkTest, NoticesOfNoLinkAndABadOne) {
    EXPECT_EQ(link_notice(parse_page_link("")), "");
    // The notice wraps the parser's reason and adds that the run falls back to the time of day.
    EXPECT_EQ(link_notice(parse_page_link("#state=1&first=0")),
              "This link names no picture: its first picture is not a whole number from 1 to "
              "100000. The run starts from the time of day.");
}

TEST(PageLinkTest, IgnoredNamesCannotSpeakToATerminalNorGrowWithoutBound) {
    // The name opens with an escape sequence and runs past 1000 characters, so a notice under 200
    // must have cut it short.
    const std::string fragment = "#\x1b]0;" + std::string(1000, 'n') + "&state=5";
    const std::string notice = link_notice(parse_page_link(fragment));
    EXPECT_EQ(notice.find('\x1b'), std::string::npos) << notice;
    EXPECT_LT(notice.size(), 200u) << notice;
}

}  // namespace
}  // namespace mapgen
