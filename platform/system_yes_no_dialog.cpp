#include "platform/yes_no_dialog.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONERROR) == IDYES;
}

#else
#include <iostream>

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    std::cerr << caption << '\n' << text << " [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) return false;
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}
#endif
