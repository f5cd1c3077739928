#include <emscripten.h>

#include "system/page_calls.h"

namespace mapgen {

void page_shows(std::uint32_t run_number, std::uint32_t picture, std::int64_t start_ms_of_day,
                const std::string& start_time) {
    // It waits, so that the text outlives the call; the main thread waits for
    // the program thread only once it has finished.
    MAIN_THREAD_EM_ASM({ Module.mapgenShows($0, $1, $2, UTF8ToString($3)); }, run_number, picture,
                       static_cast<double>(start_ms_of_day), start_time.c_str());
}

void page_bad_link(const std::string& line) {
    MAIN_THREAD_EM_ASM({ Module.mapgenBadLink(UTF8ToString($0)); }, line.c_str());
}

void page_failed(const std::string& line) {
    MAIN_THREAD_EM_ASM({ Module.mapgenFailed(UTF8ToString($0)); }, line.c_str());
}

void page_ended(int status) {
    MAIN_THREAD_EM_ASM({ Module.mapgenEnded($0); }, status);
}

}  // namespace mapgen
