#include <windows.h>

#include <atomic>
#include <string>
#include <system_error>

#include "files/file_output.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw OutputError("cannot write '" + target.string() + "': " + reason);
}

std::string last_error() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

// A hidden name beside the target, this process's own; CREATE_NEW below
// makes sure nobody else has it.
fs::path fresh_name(const fs::path& target) {
    static std::atomic<unsigned> serial{0};
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(serial++) + ".tmp");
}

// Writes into a new file of a fresh name, made by this call alone.
fs::path written_temporary(const fs::path& target, std::span<const std::uint8_t> bytes) {
    for (;;) {
        const fs::path temporary = fresh_name(target);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
        if (file == INVALID_HANDLE_VALUE) fail(target, last_error());
        std::string reason;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size()) {
            reason = last_error();
        }
        if (!CloseHandle(file) && reason.empty()) reason = last_error();
        if (reason.empty()) return temporary;
        DeleteFileW(temporary.c_str());
        fail(target, reason);
    }
}

}  // namespace

// Written under a temporary name, then linked or renamed: the target is
// whole or not there. A kill in between leaves the temporary, a hidden file.
void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing) {
    const fs::path temporary = written_temporary(target, bytes);
    if (existing == Existing::KEEP) {
        // A hard link fails when the name is taken in any form.
        if (CreateHardLinkW(target.c_str(), temporary.c_str(), nullptr)) {
            DeleteFileW(temporary.c_str());
            return;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || name_taken(target)) {
            DeleteFileW(temporary.c_str());
            throw OutputError(already_there(target));
        }
    }
    // Without a hard link (FAT), or replacing: the name itself is replaced.
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     existing == Existing::REPLACE ? MOVEFILE_REPLACE_EXISTING : 0)) {
        const std::string reason = last_error();
        DeleteFileW(temporary.c_str());
        if (existing == Existing::KEEP && name_taken(target))
            throw OutputError(already_there(target));
        fail(target, reason);
    }
}

}  // namespace mapgen
