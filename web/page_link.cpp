/*
 * Reads the fields after a page address's '#' into a run and its first picture, and words what the
 * page says of the result. Fields are taken from left to right, and the first faulty one ends the
 * parse with its reason. Fields with unknown names do not fail the link: all are counted but only
 * the first few names kept, and the notice uses both to say how many more there were.
 */
#include "web/page_link.h"

#include <charconv>
#include <optional>
#include <utility>

#include "runs/run_start.h"
#include "text/quoted_name.h"

namespace mapgen {
namespace {

// Enough to say what was ignored, not the whole of a hostile address.
constexpr std::size_t SHOWN_IGNORED = 3;
constexpr std::size_t SHOWN_NAME_LENGTH = 40;

// A whole number from lowest to highest, digits only.
std::optional<std::uint32_t> bounded_number(std::string_view text, std::uint32_t lowest,
                                            std::uint32_t highest) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no space or sign here and reports a number too large for 32 bits; stop !=
    // end refuses "12x". Leading zeros pass, so "007" is 7.
    if (text.empty() || error != std::errc{} || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

}  // namespace

ParsedLink parse_page_link(std::string_view fragment) {
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    if (fragment.empty()) return NoLink{};
    std::optional<std::uint32_t> run;
    std::optional<std::uint32_t> first;
    std::vector<std::string> ignored;
    std::size_t ignored_count = 0;
    // Each round takes the text up to the next '&', or all the rest when there is none. A trailing
    // '&' still brings one more round with an empty field, so "state=5&" is a bad link.
    for (bool more = true; more;) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        more = amp != std::string_view::npos;
        if (more) fragment.remove_prefix(amp + 1);
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // A field without '=' is all name with an empty value, so a bare "state" is refused as no
        // number.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        std::optional<std::uint32_t>* slot = name == "state"   ? &run
                                             : name == "first" ? &first
                                                               : nullptr;
        if (pair.empty()) return BadLink{"it has an empty field"};
        if (slot == nullptr) {
            // The count goes on past the limit, as the notice needs the full number; the names are
            // cut by bytes.
            if (ignored_count++ < SHOWN_IGNORED)
                ignored.emplace_back(name.substr(0, SHOWN_NAME_LENGTH));
            continue;
        }
        // A bad number returns at once, so a slot that already holds a value was filled by an
        // earlier field of the same name.
        if (slot->has_value()) return BadLink{"it gives " + std::string(name) + " twice"};
        *slot = name == "state" ? bounded_number(value, 0, RUN_COUNT - 1)
                                : bounded_number(value, 1, MAX_PICTURE);
        if (!slot->has_value()) {
            return BadLink{name == "state" ? "its state is not a whole number from 0 to " +
                                                 std::to_string(RUN_COUNT - 1)
                                           : "its first picture is not a whole number from 1 to " +
                                                 std::to_string(MAX_PICTURE)};
        }
    }
    if (!run) return BadLink{"it gives no state"};
    return PageLink{*run, first.value_or(1), ignored_count, std::move(ignored)};
}

std::string link_notice(const ParsedLink& parsed) {
    if (const auto* bad = std::get_if<BadLink>(&parsed))
        return "This link names no picture: " + bad->reason +
               ". The run starts from the time of day.";
    const auto* link = std::get_if<PageLink>(&parsed);
    if (link == nullptr || link->ignored_count == 0) return "";
    const std::size_t count = link->ignored_count;
    std::string names;
    for (std::size_t i = 0; i < link->ignored.size(); ++i) {
        // " and " joins the last name only when every ignored name was kept: two give "'a' and
        // 'b'", while five give "'a', 'b', 'c'" and the line below adds " and 2 more".
        if (i > 0) names += i + 1 == count ? " and " : ", ";
        names += in_quotes(link->ignored[i]);
    }
    if (count > SHOWN_IGNORED) names += " and " + std::to_string(count - SHOWN_IGNORED) + " more";
    return (count == 1 ? "This link's field " + names + " was ignored: the page knows "
                       : "This link's fields " + names + " were ignored: the page knows ") +
           "only state and first.";
}

}  // namespace mapgen
