/*
 * Writes to standard error, unbuffered, so the line survives an _exit.
 */
#include <cstdio>

#include "system/failure_notice.h"

namespace mapgen {

void tell_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace mapgen
