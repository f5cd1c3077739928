#include <windows.h>

#include <system_error>

#include "files/file_output.h"
#include "files/windows_names.h"
#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

HANDLE handle_of(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::string last_error() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace

// Windows names files in a folder by path alone here: the folder is held
// open without FILE_SHARE_DELETE, so that while the run lasts nobody can
// rename, remove or replace it, and its path keeps naming it.
OutputFolder::OutputFolder(const fs::path& path, Missing missing)
    : path_(path), handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
    // Before anything is made: Windows would make another name, or open a device.
    if (const std::string fault = windows_path_fault(path); !fault.empty()) {
        throw OutputError(in_quotes(path.string()) + " " + fault);
    }
    refuse_unusable_folder(path);
    std::error_code error;
    if (missing == Missing::CREATE) {
        fs::create_directories(path, error);
        if (error) {
            throw OutputError("cannot create folder " + in_quotes(path.string()) + ": " +
                              error.message());
        }
    }
    const HANDLE folder =
        CreateFileW(path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        const std::string reason = last_error();
        throw OutputError("cannot open folder " + in_quotes(path.string()) + ": " + reason);
    }
    handle_ = reinterpret_cast<std::intptr_t>(folder);
    if (!fs::is_directory(path, error)) {
        CloseHandle(folder);
        throw OutputError(in_quotes(path.string()) + " is not a folder");
    }
}

OutputFolder::~OutputFolder() {
    CloseHandle(handle_of(handle_));
}

bool OutputFolder::has(const std::string& name) const {
    std::error_code error;
    // symlink_status: a dangling link is there too.
    const fs::file_status status = fs::symlink_status(path_ / name, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error) {
        throw OutputError("cannot look for " + in_quotes((path_ / name).string()) + ": " +
                          error.message());
    }
    return true;
}

std::vector<std::string> OutputFolder::names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path_, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    if (error) {
        throw OutputError("cannot read folder " + in_quotes(path_.string()) + ": " +
                          error.message());
    }
    return names;
}

OpenedFile OutputFolder::open_file(const std::string& name) const {
    return open_regular_file(path_ / name, Links::REFUSE);
}

// A temporary a running write holds is open without sharing, so that an
// exclusive open of it fails: one that opens was left.
void OutputFolder::remove_left_temporaries(
    const std::function<bool(std::string_view)>& ours) const {
    for (const std::string& name : listed_if_it_can_be(*this)) {
        const std::string target = target_of_temporary(name);
        if (target.empty() || !ours(target)) continue;
        const HANDLE file =
            CreateFileW((path_ / name).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue;
        BY_HANDLE_FILE_INFORMATION information{};
        // A link or folder under such a name is not a temporary.
        if (GetFileInformationByHandle(file, &information) &&
            (information.dwFileAttributes &
             (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0) {
            FILE_DISPOSITION_INFO remove{TRUE};
            SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove);
        }
        CloseHandle(file);
    }
}

}  // namespace mapgen
