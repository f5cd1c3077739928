/*
 * Asks in a message box without an owner window; a failed call returns 0, which counts as No.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "system/system_yes_no_dialog.h"

namespace mapgen {

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONERROR) == IDYES;
}

}  // namespace mapgen
