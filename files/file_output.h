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

// Whether anything is under the name: a file, a folder or a link, a
// dangling one included. Throws OutputError when it cannot be told.
bool name_taken(const std::filesystem::path& path);

enum class Existing { KEEP, REPLACE };

// Writes the bytes so that the target appears only whole, never following
// a link and never writing into a file it did not make. With KEEP, a
// target already there in any form is left alone and OutputError thrown;
// with REPLACE, the name itself is replaced, a link's target untouched.
void write_whole_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing);

// The message of a target already there.
std::string already_there(const std::filesystem::path& target);

}  // namespace mapgen
