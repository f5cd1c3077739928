#pragma once

#include <string>
#include <string_view>

namespace mapgen {

// A name or value in a message: in single quotes, as the user gave it.
std::string in_quotes(std::string_view text);

}  // namespace mapgen
