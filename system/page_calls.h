#pragma once

#include <cstdint>
#include <string>

namespace mapgen {

// The page's calls into its JavaScript, the functions web/page/page.js
// puts on Module. Each runs on the page's main thread.

// The picture shown now: its run, its number in the run and the time of
// day, in milliseconds, that starts the run. Does not wait for the page.
void page_shows(std::uint32_t run_number, std::uint32_t picture, std::int64_t start_ms_of_day);
// The link names no picture, for the reason `line` gives.
void page_bad_link(const std::string& line);
// A failure, in one line.
void page_failed(const std::string& line);
// The run has ended with `status`, as the desktop's ends.
void page_ended(int status);

}  // namespace mapgen
