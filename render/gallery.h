#pragma once

#include <filesystem>

namespace mapgen {

// Writes folder/index.html, whole or not at all: one page with every
// picture file of the folder, grouped by run and in picture order, each
// linked, with its run, its number and a command that draws it again; a
// folder without pictures gets a page that names what it holds instead.
// Throws OutputError when the folder cannot be read (a missing one too) or
// the page written.
void write_gallery(const std::filesystem::path& folder);

}  // namespace mapgen
