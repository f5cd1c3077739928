/*
 * Makes the program's own folder the current one, asking the system for its path before falling
 * back on argv0. Any failure leaves the current folder as it was.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

fs::path program_file(const char* argv0) {
    std::error_code error;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // A length of MAX_PATH means the name was cut short, so it isn't used.
    if (length > 0 && length < MAX_PATH) return fs::path(buffer, buffer + length);
#else
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self;
#endif
    if (argv0 == nullptr) return {};
    // Resolves against the current folder, so this must run before anything changes it.
    return fs::absolute(argv0, error);
}

}  // namespace

void enter_program_folder(const char* argv0) {
    const fs::path folder = program_file(argv0).parent_path();
    if (folder.empty()) return;
    std::error_code ignored;
    fs::current_path(folder, ignored);
}
