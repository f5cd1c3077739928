#pragma once

// mapgen-render's exit statuses: main returns them, and the usage text
// (render_options.cpp) and the manual page (data/mapgen-render.6.in, which
// CMake configures from the lines below) tell them.
namespace mapgen {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_RUN_TIME_ERROR = 1;
constexpr int EXIT_NOT_FOUND = 1;
static_assert(EXIT_NOT_FOUND == EXIT_RUN_TIME_ERROR, "the usage and the manual tell them as one");
// A bad argument, a file that cannot be read, an output that cannot be
// written, or too little memory.
constexpr int EXIT_ARGUMENT_IO_OR_MEMORY = 2;
// A fault of mapgen-render itself, as sysexits.h numbers it.
constexpr int EXIT_INTERNAL_ERROR = 70;

}  // namespace mapgen
