#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "render/file_output.h"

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

}  // namespace

// The file is written unnamed (O_TMPFILE) and named only when whole, so no
// kill, not even kill -9, leaves part of one, and two runs never share one.
void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing) {
    const fs::path parent = target.parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    const std::string name = target.filename().string();
    const Descriptor dir(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) fail(target, errno);
    const Descriptor file(openat(dir.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd < 0) fail(target, errno);
    if (!write_all(file.fd, bytes)) fail(target, errno);
    int error = link_unnamed(file.fd, dir.fd, name);
    if (error == EEXIST && existing == Existing::KEEP) throw OutputError(already_there(target));
    if (error == EEXIST) error = replace_with(file.fd, dir.fd, name);
    if (error != 0) fail(target, error);
}

}  // namespace mapgen
