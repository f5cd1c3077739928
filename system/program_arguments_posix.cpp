// The arguments are the bytes the system passed: a name that is no UTF-8
// stays as it is, so that it names the same file.
#include "system/program_arguments.h"

namespace mapgen {

std::vector<std::string> program_arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string program_invoked_as(int argc, char** argv) {
    return argc > 0 ? argv[0] : "";
}

}  // namespace mapgen
