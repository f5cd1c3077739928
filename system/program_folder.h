#pragma once

namespace mapgen {

// Makes the folder that holds the program file the working directory.
// Quietly leaves it as it is when the folder cannot be found.
void enter_program_folder(const char* argv0);

}  // namespace mapgen
