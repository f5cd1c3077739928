#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "render/file_output.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw OutputError("cannot write '" + target.string() + "': " + reason);
}

// A name beside the target unlikely to be taken; "x" below makes sure.
fs::path fresh_name(const fs::path& target) {
    static std::atomic<unsigned> serial{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(now) +
                                   "-" + std::to_string(serial++) + ".tmp");
}

// Writes into a new file of a fresh name, made by this call alone.
fs::path written_temporary(const fs::path& target, std::span<const std::uint8_t> bytes) {
    for (;;) {
        const fs::path temporary = fresh_name(target);
        std::FILE* file = std::fopen(temporary.string().c_str(), "wbx");
        if (file == nullptr && errno == EEXIST) continue;
        if (file == nullptr) fail(target, std::strerror(errno));
        std::string reason;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            reason = std::strerror(errno);
        }
        // A full disk often shows only here, when the buffer goes out.
        if (std::fclose(file) != 0 && reason.empty()) reason = std::strerror(errno);
        if (reason.empty()) return temporary;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        fail(target, reason);
    }
}

}  // namespace

// Written under a temporary name, then renamed: the target is whole or not
// there. A kill in between leaves the temporary, a hidden file.
void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing) {
    const fs::path temporary = written_temporary(target, bytes);
    std::error_code error;
    std::error_code ignored;
    if (existing == Existing::KEEP) {
        // A hard link fails when the name is taken in any form.
        fs::create_hard_link(temporary, target, error);
        if (!error) {
            fs::remove(temporary, ignored);
            return;
        }
        if (error == std::errc::file_exists || name_taken(target)) {
            fs::remove(temporary, ignored);
            throw OutputError(already_there(target));
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, ignored);
        fail(target, error.message());
    }
}

}  // namespace mapgen
