#pragma once

namespace mapgen {

// Makes the folder that holds the program file the working directory.
// Quietly leaves it as it is when the folder cannot be found. Harmless
// where the program is installed, /usr/games or /usr/bin: it opens no file,
// by a relative name or any other.
void enter_program_folder(const char* argv0);

}  // namespace mapgen
