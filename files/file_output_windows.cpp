#include <windows.h>

#include <string>
#include <system_error>

#include "files/file_output.h"
#include "files/held_stops.h"
#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw OutputError("cannot write " + in_quotes(target.string()) + ": " + reason);
}

std::string last_error() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

// A temporary open until it is in place: sharing only deletion, so that
// the link or rename can take it and a later run's clean-up cannot.
struct HeldTemporary {
    fs::path path;
    HANDLE file = INVALID_HANDLE_VALUE;
    HeldTemporary() = default;
    HeldTemporary(const HeldTemporary&) = delete;
    HeldTemporary& operator=(const HeldTemporary&) = delete;
    ~HeldTemporary() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
};

// Writes into a new file of a fresh hidden name, made by this call alone.
void write_temporary(const fs::path& target, std::span<const std::uint8_t> bytes,
                     HeldTemporary& temporary) {
    do {
        temporary.path = target.parent_path() /
                         temporary_name(target.filename().string(), GetCurrentProcessId());
        temporary.file = CreateFileW(temporary.path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    } while (temporary.file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS);
    if (temporary.file == INVALID_HANDLE_VALUE) fail(target, last_error());
    DWORD written = 0;
    if (!WriteFile(temporary.file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) ||
        written != bytes.size()) {
        const std::string reason = last_error();
        DeleteFileW(temporary.path.c_str());
        fail(target, reason);
    }
}

}  // namespace

// Written under a temporary name, then linked or renamed: the target is
// whole or not there. A kill in between leaves the temporary, a hidden
// file the next run removes.
void OutputFolder::write(const std::string& name, std::span<const std::uint8_t> bytes,
                         Existing existing) const {
    const fs::path target = path_ / name;
    const HeldStops held;
    HeldTemporary temporary;
    write_temporary(target, bytes, temporary);
    if (existing == Existing::KEEP) {
        // A hard link fails when the name is taken in any form.
        if (CreateHardLinkW(target.c_str(), temporary.path.c_str(), nullptr)) {
            DeleteFileW(temporary.path.c_str());
            return;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || has(name)) {
            DeleteFileW(temporary.path.c_str());
            throw OutputError(already_there(target));
        }
    }
    // Without a hard link (FAT), or replacing: the name itself is replaced.
    if (!MoveFileExW(temporary.path.c_str(), target.c_str(),
                     existing == Existing::REPLACE ? MOVEFILE_REPLACE_EXISTING : 0)) {
        const std::string reason = last_error();
        DeleteFileW(temporary.path.c_str());
        if (existing == Existing::KEEP && has(name)) throw OutputError(already_there(target));
        fail(target, reason);
    }
}

}  // namespace mapgen
