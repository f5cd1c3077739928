/*
 * Writes one failure line to standard error, adding the newline itself.
 */
#include "system/failure_notice.h"

#include <cstdio>

namespace mapgen {

void tell_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace mapgen
