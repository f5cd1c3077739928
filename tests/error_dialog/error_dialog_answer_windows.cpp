/*
 * Describes the message box while the asking thread still waits on it, then joins that thread.
 */
#include "tests/error_dialog/error_dialog_answer.h"
#include "tests/error_dialog/message_box_description.h"

namespace mapgen {

void tell_outcome(const char* outcome) {
    tell("answer", outcome);
}

void watch_dialog(std::thread& asker) {
    describe_message_box();
    asker.join();
}

}  // namespace mapgen
