#pragma once

#include <string>

namespace mapgen {

// Tells the user why the program cannot go on: a line on standard error,
// and on Windows, where a desktop program has no console, a message box
// too. Returns once the user has seen it.
void tell_failure(const std::string& line);

}  // namespace mapgen
