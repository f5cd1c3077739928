#include <cstdio>

#include "system/failure_notice.h"
#include "system/page_calls.h"

namespace mapgen {

// On the page, under the picture, and in the browser's console.
void tell_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    page_failed(line);
}

}  // namespace mapgen
