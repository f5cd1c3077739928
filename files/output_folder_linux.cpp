#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "files/file_input_linux.h"
#include "files/file_output.h"
#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

int descriptor_of(std::intptr_t handle) {
    return static_cast<int>(handle);
}

}  // namespace

OutputFolder::OutputFolder(const fs::path& path, Missing missing) : path_(path), handle_(-1) {
    refuse_unusable_folder(path);
    bool created = false;
    if (missing == Missing::CREATE) {
        std::error_code error;
        created = fs::create_directories(path, error);
        if (error) {
            throw OutputError("cannot create folder " + in_quotes(path.string()) + ": " +
                              error.message());
        }
    }
    // O_PATH: a folder the user may write in but not list is opened too.
    // A folder just made is no link, unless somebody put one in its place.
    handle_ = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | (created ? O_NOFOLLOW : 0));
    if (handle_ >= 0) return;
    const int error = errno;
    if (error == ENOTDIR) throw OutputError(in_quotes(path.string()) + " is not a folder");
    throw OutputError("cannot open folder " + in_quotes(path.string()) + ": " +
                      std::strerror(error));
}

OutputFolder::~OutputFolder() {
    close(descriptor_of(handle_));
}

bool OutputFolder::has(const std::string& name) const {
    struct stat status {};
    if (fstatat(descriptor_of(handle_), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return true;
    }
    const int error = errno;
    if (error == ENOENT) return false;
    throw OutputError("cannot look for " + in_quotes((path_ / name).string()) + ": " +
                      std::strerror(error));
}

std::vector<std::string> OutputFolder::names() const {
    const int listed = openat(descriptor_of(handle_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listed < 0 ? nullptr : fdopendir(listed);
    if (folder == nullptr) {
        const int error = errno;
        if (listed >= 0) close(listed);
        throw OutputError("cannot read folder " + in_quotes(path_.string()) + ": " +
                          std::strerror(error));
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int error = errno;
    closedir(folder);
    if (error != 0) {
        throw OutputError("cannot read folder " + in_quotes(path_.string()) + ": " +
                          std::strerror(error));
    }
    return names;
}

OpenedFile OutputFolder::open_file(const std::string& name) const {
    return open_regular_file_at(descriptor_of(handle_), name.c_str(), Links::REFUSE);
}

// A temporary is left when no write holds its lock: the lock goes with the
// process that took it, however it ended.
void OutputFolder::remove_left_temporaries(
    const std::function<bool(std::string_view)>& ours) const {
    const int dir = descriptor_of(handle_);
    for (const std::string& name : listed_if_it_can_be(*this)) {
        const std::string target = target_of_temporary(name);
        if (target.empty() || !ours(target)) continue;
        // A device under such a name is not opened at all.
        struct stat before {};
        if (fstatat(dir, name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(before.st_mode)) {
            continue;
        }
        const int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Locked, it names the file opened: not one put in its place since.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && names_open_file(dir, name.c_str(), fd)) {
            unlinkat(dir, name.c_str(), 0);
        }
        close(fd);
    }
}

}  // namespace mapgen
