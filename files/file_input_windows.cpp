#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "files/file_input.h"
#include "files/windows_names.h"

namespace mapgen {

namespace fs = std::filesystem;

// The kind is looked at before opening: a file swapped in between is
// opened as it is. The wide name reaches every path Windows can hold.
OpenedFile open_regular_file(const fs::path& path, Links links) {
    // Windows would open another name, or a device.
    if (std::string fault = windows_path_fault(path); !fault.empty()) return {nullptr, fault};
    std::error_code error;
    const fs::file_status status =
        links == Links::REFUSE ? fs::symlink_status(path, error) : fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {nullptr, std::strerror(ENOENT)};
    if (error) return {nullptr, error.message()};
    if (fs::is_symlink(status)) return {nullptr, "is a link"};
    if (fs::is_directory(status)) return {nullptr, "is a folder"};
    if (!fs::is_regular_file(status)) return {nullptr, "is not a regular file"};
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) return {nullptr, std::strerror(errno)};
    return {InputFile(file), ""};
}

}  // namespace mapgen
