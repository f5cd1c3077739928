#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>

#include "runs/find_answer.h"

namespace mapgen {

// What to find, and what to ask of the runs about it.
struct FindOptions : FindQuestion {
    std::filesystem::path file;
};

// The file holds no picture that a run shows; what() is one line.
struct NotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tells where the runs show the picture in the file. Throws NotFound, and
// PictureFileError for a file it cannot read.
void find_picture(const FindOptions& options, std::ostream& out);

}  // namespace mapgen
