#pragma once

#include <filesystem>

#include "files/file_output.h"

namespace mapgen {

// Writes folder/index.html, whole or not at all: one page with every
// picture file of the folder, grouped by run and in picture order, each
// linked, with its run, its number and a command that draws it again; a
// folder without pictures gets a page that names what it holds instead.
// Throws OutputError when the folder cannot be read (a missing one too) or
// the page written, or with KEEP when the page is there already.
void write_gallery(const std::filesystem::path& folder, Existing existing);

// folder/index.html.
std::filesystem::path gallery_path(const std::filesystem::path& folder);

}  // namespace mapgen
