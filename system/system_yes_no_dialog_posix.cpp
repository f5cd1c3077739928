/*
 * Blocks the calling thread until ask_on_terminal reads a newline or end of input.
 */
#include <cstdio>

#include "system/system_yes_no_dialog.h"

namespace mapgen {

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    return ask_on_terminal(caption, text, stdin, stderr);
}

}  // namespace mapgen
