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

// A file opened for reading, or why not: the system's reason, "is a
// folder" or "is not a regular file". Only regular files are opened, and a
// FIFO or device is refused without waiting on it.
struct OpenedFile {
    InputFile file;
    std::string problem;  // empty when file is open
};
OpenedFile open_regular_file(const std::filesystem::path& path, Links links);

}  // namespace mapgen
