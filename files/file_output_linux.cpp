#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/file_output.h"
#include "files/named_temporary.h"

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

// The system's reason for the last failure; throws, naming the target.
[[noreturn]] void fail(const fs::path& target, int error) {
    throw OutputError("cannot write '" + target.string() + "': " + std::strerror(error));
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

// A name beside the target that no other file has had, for the moment
// between linking the file in and renaming it over the target.
std::string fresh_name(const std::string& name) {
    static std::atomic<unsigned> serial{0};
    return "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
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
// rename replaces the name itself, never a link's target.
int replace_with(int fd, int dir, const std::string& name) {
    for (;;) {
        const std::string temporary = fresh_name(name);
        const int error = link_unnamed(fd, dir, temporary);
        if (error == EEXIST) continue;
        if (error != 0) return error;
        if (renameat(dir, temporary.c_str(), dir, name.c_str()) == 0) return 0;
        const int rename_error = errno;
        unlinkat(dir, temporary.c_str(), 0);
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

// The folder of the target, opened to name files in.
int open_folder_of(const fs::path& target) {
    const fs::path parent = target.parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    return open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

void write_named_then_placed(const fs::path& target, int dir, std::span<const std::uint8_t> bytes,
                             Existing existing) {
    const std::string name = target.filename().string();
    std::string temporary;
    int fd = -1;
    do {
        temporary = fresh_name(name);
        fd = openat(dir, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) fail(target, errno);
    const Descriptor file(fd);
    int error = write_all(fd, bytes) ? 0 : errno;
    bool moved = false;
    if (error == 0 && existing == Existing::KEEP) {
        error = place_if_free(dir, temporary, name, moved);
    } else if (error == 0) {
        moved = renameat(dir, temporary.c_str(), dir, name.c_str()) == 0;
        if (!moved) error = errno;
    }
    if (!moved) unlinkat(dir, temporary.c_str(), 0);
    if (error == EEXIST) throw OutputError(already_there(target));
    if (error != 0) fail(target, error);
}

}  // namespace

void write_through_named_temporary(const fs::path& target, std::span<const std::uint8_t> bytes,
                                   Existing existing) {
    const Descriptor dir(open_folder_of(target));
    if (dir.fd < 0) fail(target, errno);
    write_named_then_placed(target, dir.fd, bytes, existing);
}

// The file is written unnamed (O_TMPFILE) and named only when whole, so no
// kill, not even kill -9, leaves part of one, and two runs never share one.
void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing) {
    const std::string name = target.filename().string();
    const Descriptor dir(open_folder_of(target));
    if (dir.fd < 0) fail(target, errno);
    const Descriptor file(openat(dir.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd < 0 && no_unnamed_files(errno)) {
        write_named_then_placed(target, dir.fd, bytes, existing);
        return;
    }
    if (file.fd < 0) fail(target, errno);
    if (!write_all(file.fd, bytes)) fail(target, errno);
    int error = link_unnamed(file.fd, dir.fd, name);
    if (error == EEXIST && existing == Existing::KEEP) throw OutputError(already_there(target));
    if (error == EEXIST) error = replace_with(file.fd, dir.fd, name);
    if (error != 0) fail(target, error);
}

}  // namespace mapgen
