#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>

#include "runs/run_start.h"

namespace mapgen {

struct FindOptions {
    std::filesystem::path file;
    std::optional<RunStart> run;  // only this run's pictures, when given
    bool all = false;             // every run that shows it, one a line
    // The time of day now, for the times of a run nearest it.
    std::int64_t now_ms_of_day = 0;
};

// The file holds no picture that a run shows; what() is one line.
struct NotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tells where the runs show the picture in the file. Throws NotFound, and
// PictureFileError for a file it cannot read.
void find_picture(const FindOptions& options, std::ostream& out);

}  // namespace mapgen
