/*
 * Reads a run and its first picture out of a link's name=value pairs, which stand between '&'
 * signs. The first fault found ends the reading and goes back as the reason in a BadLink, so a
 * PageLink made here holds numbers within their ranges. An empty fragment is no fault but NoLink.
 */
#include "web/page_link.h"

#include <charconv>
#include <optional>

#include "runs/run_start.h"

namespace mapgen {
namespace {

// A whole number from lowest to highest, digits only.
std::optional<std::uint32_t> bounded_number(std::string_view text, std::uint32_t lowest,
                                            std::uint32_t highest) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For an unsigned number from_chars takes no sign or leading space, and it reports overflow;
    // stop != end refuses a tail, as in 12x.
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
    // The last pair has no '&' after it. A closing '&' leaves one more, empty pair, which is
    // refused for its name.
    for (bool more = true; more;) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        more = amp != std::string_view::npos;
        if (more) fragment.remove_prefix(amp + 1);
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // A name without '=' gets an empty value, which bounded_number refuses.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        std::optional<std::uint32_t>* slot = name == "state"   ? &run
                                             : name == "first" ? &first
                                                               : nullptr;
        if (slot == nullptr) return BadLink{"it names no state and first picture"};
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
    // state=5 alone starts at picture 1, while first=5 alone was refused above.
    return PageLink{*run, first.value_or(1)};
}

}  // namespace mapgen
