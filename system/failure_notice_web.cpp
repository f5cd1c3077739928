#include <emscripten.h>

#include <cstdio>

#include "system/failure_notice.h"

namespace mapgen {

// On the page, under the picture, and in the browser's console.
void tell_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    MAIN_THREAD_EM_ASM({ Module.mapgenFailed(UTF8ToString($0)); }, line.c_str());
}

}  // namespace mapgen
