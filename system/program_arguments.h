#pragma once

#include <string>
#include <vector>

namespace mapgen {

// The program's arguments after its own name, in UTF-8, whatever the
// system's code page: `main`'s argv where it is already the system's bytes.
std::vector<std::string> program_arguments(int argc, char** argv);

// The name the program was started by, in UTF-8; empty for none.
std::string program_invoked_as(int argc, char** argv);

}  // namespace mapgen
