#pragma once

#include <filesystem>

namespace mapgen {

// Writes folder/index.html, whole or not at all: one page with every
// picture file of the folder, grouped by run and in picture order, each
// with its run, its number and the command that draws it again. Throws
// OutputError when the folder cannot be read or the page written.
void write_gallery(const std::filesystem::path& folder);

}  // namespace mapgen
