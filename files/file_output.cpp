#include "files/file_output.h"

#include <string>
#include <system_error>

#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

void prepare_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw OutputError("cannot create folder " + in_quotes(folder.string()) + ": " +
                          error.message());
    const bool is_folder = fs::is_directory(folder, error);
    if (error)
        throw OutputError("cannot look at folder " + in_quotes(folder.string()) + ": " +
                          error.message());
    if (!is_folder) throw OutputError(in_quotes(folder.string()) + " is not a folder");
}

bool name_taken(const fs::path& path) {
    std::error_code error;
    // symlink_status: a dangling link is there too.
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error)
        throw OutputError("cannot look for " + in_quotes(path.string()) + ": " + error.message());
    return true;
}

std::string already_there(const fs::path& target) {
    return in_quotes(target.string()) + " is already there; --force replaces it";
}

}  // namespace mapgen
