/*
 * Readies folders for output and words the refusal to replace a target, turning filesystem error
 * codes into OutputError with the path quoted.
 */
#include "render/file_output.h"

#include <string>
#include <system_error>

namespace mapgen {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

void prepare_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw OutputError("cannot create folder " + quoted(folder) + ": " + error.message());
    // A link to a folder passes, as is_directory follows links.
    if (!fs::is_directory(folder, error)) throw OutputError(quoted(folder) + " is not a folder");
}

bool name_taken(const fs::path& path) {
    std::error_code error;
    // symlink_status: a dangling link is there too.
    const fs::file_status status = fs::symlink_status(path, error);
    // Tested before error, which a missing name can set as well: the other way round, a free name
    // would throw.
    if (status.type() == fs::file_type::not_found) return false;
    if (error) throw OutputError("cannot look for " + quoted(path) + ": " + error.message());
    return true;
}

std::string already_there(const fs::path& target) {
    return quoted(target) + " is already there; --force replaces it";
}

}  // namespace mapgen
