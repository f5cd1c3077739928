#pragma once

#include "files/file_input.h"

namespace mapgen {

// open_regular_file for a name in the open folder `folder` (AT_FDCWD for
// the working one).
OpenedFile open_regular_file_at(int folder, const char* name, Links links);

// Whether `name` in `folder` is the file open as `fd`, and not another put
// in its place or nothing.
bool names_open_file(int folder, const char* name, int fd);

}  // namespace mapgen
