#pragma once

#include <string>
#include <string_view>

namespace mapgen {

// Whether the text reads as UTF-8 and holds no control character: what a
// page shows as it is and '…' quotes for a shell.
bool shows_as_text(std::string_view text);

// The text as one word for a shell, quoted only when it needs to be.
std::string shell_word(std::string_view text);

// The text as bash's $'…' word, every byte outside printable ASCII as
// \xHH: the same bytes when pasted back into a shell, whatever they are.
std::string ansi_c_quoted(std::string_view text);

}  // namespace mapgen
