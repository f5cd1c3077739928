#pragma once

#include <filesystem>
#include <span>

#include "files/file_output.h"

namespace mapgen {

// write_whole_file's way where the file system cannot make unnamed files
// (FAT, some network ones): a temporary under a fresh hidden name, made
// exclusively, then linked or renamed into place. A kill in between can
// leave that temporary, never part of the target.
void write_through_named_temporary(const std::filesystem::path& target,
                                   std::span<const std::uint8_t> bytes, Existing existing);

}  // namespace mapgen
