// main's argv is in the ANSI code page, where a name in another script
// comes out as question marks or as another name: the command line is
// read again as the UTF-16 Windows keeps it.
#define WIN32_LEAN_AND_MEAN
#include "system/program_arguments.h"

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace mapgen {

namespace {

std::string utf8_of(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return "";
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

std::vector<std::string> command_line() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (words == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(utf8_of(words[i]));
    LocalFree(words);
    return arguments;
}

}  // namespace

std::vector<std::string> program_arguments(int, char**) {
    std::vector<std::string> arguments = command_line();
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

std::string program_invoked_as(int, char**) {
    const std::vector<std::string> arguments = command_line();
    return arguments.empty() ? "" : arguments.front();
}

}  // namespace mapgen
