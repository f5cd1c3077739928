#pragma once

#include <cstdio>

#include "runtime/yes_no_dialog.h"

namespace mapgen {

// The system's message box on Windows; elsewhere the question goes to
// standard error and the answer comes from standard input.
class SystemYesNoDialog final : public YesNoDialog {
  public:
    bool ask(const std::string& caption, const std::string& text) override;
};

// The question on a terminal: Yes only for an answer line that starts with
// y or Y; an empty line, anything else or no answer at all means No. Reads
// the whole answer line and no more.
bool ask_on_terminal(const std::string& caption, const std::string& text, std::FILE* in,
                     std::FILE* out);

}  // namespace mapgen
