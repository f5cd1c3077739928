// stdio rather than iostream: setting up the standard streams alone keeps
// about 400 KiB more of the C++ library resident for the whole run.
#include "system/system_yes_no_dialog.h"

namespace mapgen {

bool ask_on_terminal(const std::string& caption, const std::string& text, std::FILE* in,
                     std::FILE* out) {
    const std::string question = caption + '\n' + text + " [y/N] ";
    std::fwrite(question.data(), 1, question.size(), out);
    std::fflush(out);
    const int first = std::fgetc(in);
    for (int c = first; c != '\n' && c != EOF;) c = std::fgetc(in);
    return first == 'y' || first == 'Y';
}

}  // namespace mapgen
