#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/file_input_linux.h"
#include "files/file_output.h"
#include "files/held_stops.h"
#include "files/named_temporary.h"
#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

struct Descriptor {
    int fd;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// The system's reason for the failure; throws, naming the target.
[[noreturn]] void fail(const OutputFolder& folder, const std::string& name, int error) {
    throw OutputError("cannot write " + in_quotes((folder.path() / name).string()) + ": " +
                      std::strerror(error));
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::string fresh_name(const std::string& name) {
    return temporary_name(name, static_cast<unsigned long>(getpid()));
}

// Gives the unnamed file `fd` the name in `dir`; the errno when it cannot.
int link_unnamed(int fd, int dir, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    // Without /proc; AT_EMPTY_PATH needs a privilege most users lack.
    if (errno == ENOENT && linkat(fd, "", dir, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return errno;
}

// Links the file in under a fresh name and renames that over the target:
// rename replaces the name itself, never a link's target. The file is
// locked first, so that a kill between the two leaves a temporary the
// next run knows for left.
int replace_with(int fd, int dir, const std::string& name) {
    if (flock(fd, LOCK_EX) != 0) return errno;
    const HeldStops held;
    for (;;) {
        const std::string temporary = fresh_name(name);
        const int error = link_unnamed(fd, dir, temporary);
        if (error == EEXIST) continue;
        if (error != 0) return error;
        if (renameat(dir, temporary.c_str(), dir, name.c_str()) == 0) return 0;
        const int rename_error = errno;
        unlinkat(dir, temporary.c_str(), 0);
        // Removed in between by a run that took it for left: named again.
        if (rename_error == ENOENT) continue;
        return rename_error;
    }
}

// Puts the temporary under the name only where the name is free: a hard
// link, or where the file system has none, a rename that replaces nothing.
// Sets `moved` when the temporary's name is gone with it.
int place_if_free(int dir, const std::string& temporary, const std::string& name, bool& moved) {
    if (linkat(dir, temporary.c_str(), dir, name.c_str(), 0) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    if (renameat2(dir, temporary.c_str(), dir, name.c_str(), RENAME_NOREPLACE) != 0) return errno;
    moved = true;
    return 0;
}

// O_TMPFILE's answers where the file system cannot make unnamed files.
bool no_unnamed_files(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A new file under a fresh hidden name, locked; its descriptor, or -1.
int locked_temporary(int dir, const std::string& name, std::string& temporary) {
    for (;;) {
        temporary = fresh_name(name);
        const int fd = openat(dir, temporary.c_str(),
                              O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        errno = 0;
        // A run that took it for left may have removed it before the lock.
        if (flock(fd, LOCK_EX) == 0 && names_open_file(dir, temporary.c_str(), fd)) return fd;
        const int error = errno;
        close(fd);
        if (error != 0 && error != ENOENT) {
            errno = error;
            return -1;
        }
    }
}

}  // namespace

void write_through_named_temporary(const OutputFolder& folder, const std::string& name,
                                   std::span<const std::uint8_t> bytes, Existing existing) {
    const int dir = static_cast<int>(folder.native_handle());
    std::string temporary;
    const HeldStops held;
    const Descriptor file(locked_temporary(dir, name, temporary));
    if (file.fd < 0) fail(folder, name, errno);
    int error = write_all(file.fd, bytes) ? 0 : errno;
    bool moved = false;
    if (error == 0 && existing == Existing::KEEP) {
        error = place_if_free(dir, temporary, name, moved);
    } else if (error == 0) {
        moved = renameat(dir, temporary.c_str(), dir, name.c_str()) == 0;
        if (!moved) error = errno;
    }
    if (!moved) unlinkat(dir, temporary.c_str(), 0);
    if (error == EEXIST) throw OutputError(already_there(folder.path() / name));
    if (error != 0) fail(folder, name, error);
}

// The file is written unnamed (O_TMPFILE) and named only when whole, so no
// kill, not even kill -9, leaves part of one, and two runs never share one.
void OutputFolder::write(const std::string& name, std::span<const std::uint8_t> bytes,
                         Existing existing) const {
    const int dir = static_cast<int>(handle_);
    const Descriptor file(openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd < 0 && no_unnamed_files(errno)) {
        write_through_named_temporary(*this, name, bytes, existing);
        return;
    }
    if (file.fd < 0) fail(*this, name, errno);
    if (!write_all(file.fd, bytes)) fail(*this, name, errno);
    int error = link_unnamed(file.fd, dir, name);
    if (error == EEXIST && existing == Existing::KEEP)
        throw OutputError(already_there(path_ / name));
    if (error == EEXIST) error = replace_with(file.fd, dir, name);
    if (error != 0) fail(*this, name, error);
}

}  // namespace mapgen
