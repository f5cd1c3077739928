// The program file's folder, and making it the working directory.
#include "system/program_folder.h"

#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace mapgen {
namespace {

#ifdef _WIN32
using Path = std::wstring;
constexpr const wchar_t* SEPARATORS = L"\\/";

Path program_file(const char*) {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? Path(buffer, length) : Path();
}

void enter(const Path& folder) {
    SetCurrentDirectoryW(folder.c_str());
}
#else
using Path = std::string;
constexpr const char* SEPARATORS = "/";

Path program_file(const char* argv0) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        return Path(buffer, static_cast<std::size_t>(length));
    }
    if (argv0 == nullptr || realpath(argv0, buffer) == nullptr) return {};
    return buffer;
}

void enter(const Path& folder) {
    // A folder that cannot be entered leaves the working directory as it is.
    [[maybe_unused]] const int ignored = chdir(folder.c_str());
}
#endif

}  // namespace

void enter_program_folder(const char* argv0) {
    const Path file = program_file(argv0);
    const auto last = file.find_last_of(SEPARATORS);
    if (last == Path::npos) return;
    // A root folder ("/", "C:\\") keeps its separator.
    const bool root = last == 0 || file[last - 1] == ':';
    enter(file.substr(0, root ? last + 1 : last));
}

}  // namespace mapgen
