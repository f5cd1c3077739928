#pragma once

#include <string>
#include <string_view>

#include "files/file_output.h"

namespace mapgen {

// Writes GALLERY_PAGE in the folder, whole or not at all: one page with every
// picture file of the folder, grouped by run and in picture order, each
// linked, with its run, its number and a command that draws it again,
// `program` naming mapgen-render as a shell finds it; a
// folder without pictures gets a page that names what it holds instead.
// Throws OutputError when the folder cannot be read (a missing one too) or
// the page written, or with KEEP when the page is there already.
void write_gallery(const OutputFolder& folder, Existing existing, const std::string& program);

// The page's name in its folder.
inline constexpr std::string_view GALLERY_PAGE = "index.html";

// Whether mapgen-render writes a file of that name: a picture or the page,
// whose temporaries a run stopped midway may leave.
bool is_written_by_mapgen_render(std::string_view name);

}  // namespace mapgen
