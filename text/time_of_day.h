#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace mapgen {

// Milliseconds since midnight from "HH:MM:SS" or "HH:MM:SS.mmm" (one to
// three digits of the second), or why the text is not such a time.
std::variant<std::int64_t, std::string> parse_time_of_day(std::string_view text);

// The time as --time takes it: "14:03:28", or "14:03:27.995" when it is not
// a whole second.
std::string time_of_day_text(std::int64_t ms_of_day);

// The same always with its milliseconds, "14:03:28.000": a time that
// --time reads as that millisecond, not as a second alone.
std::string time_to_the_ms_text(std::int64_t ms_of_day);

}  // namespace mapgen
