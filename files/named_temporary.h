#pragma once

#include <span>
#include <string>

#include "files/file_output.h"

namespace mapgen {

// OutputFolder::write's way where the file system cannot make unnamed
// files (FAT, some network ones): a temporary under a fresh hidden name,
// made exclusively and locked while it is written, then linked or renamed
// into place. A kill in between can leave that temporary, never part of
// the target; the next run removes it.
void write_through_named_temporary(const OutputFolder& folder, const std::string& name,
                                   std::span<const std::uint8_t> bytes, Existing existing);

}  // namespace mapgen
