// The program file's folder as Windows knows it, in UTF-16 so that any
// folder name works.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "system/folder_of.h"
#include "system/program_folder.h"

namespace mapgen {

void enter_program_folder(const char*) {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // A longer path is cut short and would name the wrong folder.
    if (length == 0 || length >= MAX_PATH) return;
    std::wstring folder;
    if (!folder_of(std::wstring(buffer, length), L"\\/", folder)) return;
    SetCurrentDirectoryW(folder.c_str());
}

}  // namespace mapgen
