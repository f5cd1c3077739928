// The program file's folder from /proc, or from argv[0] where there is none.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "system/folder_of.h"
#include "system/program_folder.h"

namespace mapgen {
namespace {

std::string program_file(const char* argv0) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    if (argv0 == nullptr || realpath(argv0, buffer) == nullptr) return {};
    return buffer;
}

}  // namespace

void enter_program_folder(const char* argv0) {
    std::string folder;
    if (!folder_of(program_file(argv0), "/", folder)) return;
    // A folder that cannot be entered leaves the working directory as it is.
    [[maybe_unused]] const int ignored = chdir(folder.c_str());
}

}  // namespace mapgen
