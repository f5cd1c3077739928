#include <emscripten.h>

#include "system/system_yes_no_dialog.h"

namespace mapgen {

// The browser's own modal question, asked on the page's thread.
bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    return MAIN_THREAD_EM_ASM_INT(
               { return window.confirm(UTF8ToString($0) + "\n\n" + UTF8ToString($1)); },
               caption.c_str(), text.c_str()) != 0;
}

}  // namespace mapgen
