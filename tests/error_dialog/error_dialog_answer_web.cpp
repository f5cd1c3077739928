#include <emscripten.h>

#include "tests/error_dialog/error_dialog_answer.h"

namespace mapgen {

// In the page's title, where the test reads it.
void tell_outcome(const char* outcome) {
    MAIN_THREAD_EM_ASM({ document.title = UTF8ToString($0); }, outcome);
}

void watch_dialog(std::thread& asker) {
    asker.detach();
}

}  // namespace mapgen
