#pragma once

#include <string>
#include <string_view>

namespace mapgen {

// The text on one line that cannot move a terminal: each control
// character (newlines too) and each byte that is no UTF-8 becomes an
// escape, \n, \t or \xHH, the rest stays as given.
std::string visible(std::string_view text);

// A name or value in a message: visible(), in single quotes.
std::string in_quotes(std::string_view text);

}  // namespace mapgen
