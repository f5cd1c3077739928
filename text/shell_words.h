#pragma once

#include <string>
#include <string_view>

namespace mapgen {

// The text as one word that bash and dash alike read back as the same
// bytes, quoted only when it needs to be. Text that holds no control
// character and reads as UTF-8 goes in single quotes; other text is made
// by printf from escapes, so that no control character is in the word
// itself. A command's output loses its last newlines, so text that ends
// in one gets a '/' after it: the same folder, though no longer the same
// file, as a word dash reads ends in a newline only with one raw in it.
std::string shell_word(std::string_view text);

}  // namespace mapgen
