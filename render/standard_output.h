#pragma once

#include <string>

namespace mapgen {

// The line for a write to standard output that failed, with the system's
// reason read from errno: call it right after that write.
std::string output_failure();

// Throws OutputError with that line.
[[noreturn]] void throw_output_failed();

}  // namespace mapgen
