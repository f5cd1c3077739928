#include "tools/file_output.h"

#include <fstream>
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
    if (!fs::is_directory(folder, error)) throw OutputError(quoted(folder) + " is not a folder");
}

void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes) {
    fs::path temporary = target;
    temporary += ".partial";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    std::error_code error;
    if (!file) {
        fs::remove(temporary, error);
        throw OutputError("cannot write " + quoted(temporary));
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw OutputError("cannot rename " + quoted(temporary) + " to " + quoted(target) + ": " +
                          error.message());
    }
}

}  // namespace mapgen
