#include "tools/file_output.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace mapgen {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// Writes all the bytes into a new file at path; the reason when it cannot.
std::error_code write_file(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) return last_error();
    std::error_code error;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = last_error();
    // A full disk often shows only here, when the buffer goes out.
    if (std::fclose(file) != 0 && !error) error = last_error();
    return error;
}

}  // namespace

void prepare_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw OutputError("cannot create folder " + quoted(folder) + ": " + error.message());
    if (!fs::is_directory(folder, error)) throw OutputError(quoted(folder) + " is not a folder");
}

void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes) {
    fs::path temporary = target;
    temporary += ".partial";
    std::error_code error = write_file(temporary, bytes);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
        // The user knows the target only, so the message names it alone.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw OutputError("cannot write " + quoted(target) + ": " + error.message());
    }
}

}  // namespace mapgen
