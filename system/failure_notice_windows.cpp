#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

#include "system/failure_notice.h"

namespace mapgen {

// Standard error as well, for a program started from a console or a test.
void tell_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    MessageBoxA(nullptr, line.c_str(), "mapgen", MB_OK | MB_ICONERROR);
}

}  // namespace mapgen
