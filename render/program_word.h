#pragma once

#include <string>
#include <string_view>

namespace mapgen {

// How a command pasted into a shell names this program, started as
// `invoked_as` (its argv[0]): by its name where PATH finds this very
// program under it, else by the absolute path it was started by.
std::string program_word(std::string_view invoked_as);

}  // namespace mapgen
