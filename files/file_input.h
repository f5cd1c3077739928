#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace mapgen {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

enum class Links { FOLLOW, REFUSE };

// A file opened for reading, or why not. Only regular files are opened,
// and a FIFO or device is refused without waiting on it.
struct OpenedFile {
    InputFile file;
    // Empty when the file is open; else the system's reason, or what the
    // file is instead: "is a folder", "is not a regular file", "is a link".
    std::string problem;
    bool is_of_wrong_kind() const { return problem.starts_with("is "); }
};
OpenedFile open_regular_file(const std::filesystem::path& path, Links links);

}  // namespace mapgen
