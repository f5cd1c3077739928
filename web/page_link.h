#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mapgen {

// A page's link to a picture: run S from picture K on, as
// "mapgen-render --state S --first K" draws it.
struct PageLink {
    std::uint32_t run_number;
    std::uint32_t first;
    // Fields of the link with other names, which the page ignores: how
    // many, and the first few names.
    std::size_t ignored_count = 0;
    std::vector<std::string> ignored = {};
};

// No link: the run starts from the time of day.
struct NoLink {};

// A link that names no picture, with what is wrong with it.
struct BadLink {
    std::string reason;
};

using ParsedLink = std::variant<NoLink, PageLink, BadLink>;

// The part of the address after '#', '#' included or not: "state=S" and
// optionally "&first=K", in either order, and any other fields.
ParsedLink parse_page_link(std::string_view fragment);

// What the page says of a link, or nothing: why it names no picture, or
// which of its fields were ignored.
std::string link_notice(const ParsedLink& parsed);

}  // namespace mapgen
