#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_input.h"

namespace mapgen {

// A file or folder that cannot be written; what() is one line for the user.
struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Existing { KEEP, REPLACE };
enum class Missing { CREATE, REFUSE };

// A folder opened once, by its path, and from then on every file in it
// looked up and written through the open folder: a path swapped for a
// link while a run writes changes nothing. Names are of files in it.
class OutputFolder {
  public:
    // Throws OutputError when it is not a folder or cannot be opened; with
    // CREATE, a missing one is made first, its parents too.
    OutputFolder(const std::filesystem::path& path, Missing missing);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Whether anything is under the name: a file, a folder or a link, a
    // dangling one included. Throws OutputError when it cannot be told.
    bool has(const std::string& name) const;

    // Writes the bytes so that the file appears only whole, never following
    // a link and never writing into a file it did not make. With KEEP, a
    // name already there in any form is left alone and OutputError thrown;
    // with REPLACE, the name itself is replaced, a link's target untouched.
    void write(const std::string& name, std::span<const std::uint8_t> bytes,
               Existing existing) const;

    // The names of what the folder holds, in no order.
    std::vector<std::string> names() const;

    // The regular file of that name opened for reading; a link is refused.
    OpenedFile open_file(const std::string& name) const;

    // Removes the hidden temporaries that writes stopped midway left for
    // the names `ours` takes, and only those no running write still holds.
    void remove_left_temporaries(const std::function<bool(std::string_view)>& ours) const;

    // The system's own handle of the open folder.
    std::intptr_t native_handle() const { return handle_; }

  private:
    std::filesystem::path path_;
    std::intptr_t handle_;
};

// The folder's names, or none where it cannot be listed, as a folder the
// user may write in but not read.
std::vector<std::string> listed_if_it_can_be(const OutputFolder& folder);

// Writes the file through an OutputFolder of its parent.
void write_whole_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing);

// The message of a target already there.
std::string already_there(const std::filesystem::path& target);

// Checks what a folder's path names before it is made or opened; throws
// OutputError when it cannot be a folder, such as a file or a dangling link.
void refuse_unusable_folder(const std::filesystem::path& path);

// The hidden name a write gives the temporary of `name`, fresh in this
// process; the name a temporary's name is for, or empty.
std::string temporary_name(const std::string& name, unsigned long process);
std::string target_of_temporary(std::string_view temporary);

}  // namespace mapgen
