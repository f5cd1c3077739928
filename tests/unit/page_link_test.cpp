/*
 * Checks how a page's URL fragment is parsed into one of three results: no link, a good link or a
 * bad link with a reason. The good cases fix the accepted forms and defaults, the malformed ones
 * the limits just outside them.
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
    // The leading # is optional, the keys may come in either order, and a missing `first` means
    // picture 1.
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
    // Covers values one past the limits (65536, 100001), a missing, repeated or unknown key, a
    // trailing &, and a number too large for 64 bits, which must not wrap into range.
    const char* cases[] = {
        "#state=65536",
        "#state=-1",
        "#state=",
        "#state=12x",
        "#state=+5",
        "#first=5",
        "#state=1&first=0",
        "#state=1&first=100001",
        "#state=1&state=2",
        "#state=1&colour=red",
        "#picture",
        "#state=1&",
        "#state=99999999999999999999",
    };
    for (const char* fragment : cases) {
        SCOPED_TRACE(fragment);
        const ParsedLink parsed = parse_page_link(fragment);
        const auto* bad = std::get_if<BadLink>(&parsed);
        ASSERT_NE(bad, nullptr);
        // Only the presence of a reason is required, not its wording.
        EXPECT_FALSE(bad->reason.empty());
    }
}

}  // namespace
}  // namespace mapgen
