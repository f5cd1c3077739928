// Writes the window's icon as a Windows .ico to standard output, for the
// resources of mapgen.exe. Runs on the build machine, so the program's icon
// cannot drift from the window's.
#include <cstdio>
#include <exception>

#include "icon_writers/icon_file.h"

int main() {
    try {
        const auto bytes = mapgen::icon_file({32, 64, 128});
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            std::perror("mapgen_icon_ico: standard output");
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mapgen_icon_ico: %s\n", error.what());
        return 1;
    }
    return 0;
}
