#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace mapgen {

// A page's link to a picture: run S from picture K on, as
// "mapgen-render --state S --first K" draws it.
struct PageLink {
    std::uint32_t run_number;
    std::uint32_t first;
};

// No link: the run starts from the time of day.
struct NoLink {};

// A link that names no picture, with what is wrong with it.
struct BadLink {
    std::string reason;
};

using ParsedLink = std::variant<NoLink, PageLink, BadLink>;

// The part of the address after '#', '#' included or not: "state=S" and
// optionally "&first=K", in either order.
ParsedLink parse_page_link(std::string_view fragment);

}  // namespace mapgen
