/*
 * Words a failed write from errno and throws that as an OutputError.
 */
#include "render/standard_output.h"

#include <cerrno>
#include <cstring>

#include "files/file_output.h"

namespace mapgen {

std::string output_failure() {
    // Saved first: building the string may change errno.
    const int error = errno;
    return std::string("cannot write to standard output") +
           (error != 0 ? std::string(": ") + std::strerror(error) : "");
}

void throw_output_failed() {
    throw OutputError(output_failure());
}

}  // namespace mapgen
