#pragma once

#include <cstdint>
#include <string>

namespace mapgen {

// The page's calls into its JavaScript, the functions web/page/page.js
// puts on Module. Each runs on the page's main thread.

// The picture shown now: its run, its number in the run and the time of
// day that starts the run, in milliseconds and as text.
void page_shows(std::uint32_t run_number, std::uint32_t picture, std::int64_t start_ms_of_day,
                const std::string& start_time);
// What the page says of its link: why it names no picture, or which of its
// fields were ignored.
void page_bad_link(const std::string& line);
// A failure, in one line.
void page_failed(const std::string& line);
// The run has ended with `status`, as the desktop's ends.
void page_ended(int status);

}  // namespace mapgen
