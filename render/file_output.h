#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace mapgen {

// A file or folder that cannot be written; what() is one line for the user.
struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Creates the folder when it is missing; throws OutputError when it cannot
// be a folder.
void prepare_folder(const std::filesystem::path& folder);

// Writes the bytes under a temporary name beside the target, then renames,
// so the target is either whole or untouched. Replaces an existing target.
void write_whole_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace mapgen
