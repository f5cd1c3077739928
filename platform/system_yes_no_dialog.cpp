#include "platform/yes_no_dialog.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONERROR) == IDYES;
}

#else
// stdio rather than iostream: setting up the standard streams alone keeps
// about 400 KiB more of the C++ library resident for the whole run.
#include <cstdio>

bool SystemYesNoDialog::ask(const std::string& caption, const std::string& text) {
    const std::string question = caption + '\n' + text + " [y/N] ";
    std::fwrite(question.data(), 1, question.size(), stderr);
    std::fflush(stderr);
    // The first character of the answer line decides; the rest is read away.
    const int first = std::getchar();
    for (int c = first; c != '\n' && c != EOF;) c = std::getchar();
    return first == 'y' || first == 'Y';
}
#endif
