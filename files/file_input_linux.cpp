/*
 * Opens a file first and judges its kind afterwards through the descriptor, so the file checked is
 * the file later read. The path version hands its work to the folder version with the working
 * folder as base, and a failure to open comes back as text in the result.
 */
#include "files/file_input_linux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mapgen {

OpenedFile open_regular_file(const std::filesystem::path& path, Links links) {
    return open_regular_file_at(AT_FDCWD, path.c_str(), links);
}

bool names_open_file(int folder, const char* name, int fd) {
    struct stat opened {};
    struct stat named {};
    // Inode numbers are unique only within one device, so both must match; a link under the name
    // is compared as itself.
    return fstat(fd, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

OpenedFile open_regular_file_at(int folder, const char* name, Links links) {
    // O_NONBLOCK: opening a FIFO with no writer would wait for ever.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::REFUSE ? O_NOFOLLOW : 0);
    const int fd = openat(folder, name, flags);
    if (fd < 0) {
        if (errno == ELOOP && links == Links::REFUSE) return {nullptr, "is a link"};
        return {nullptr, std::strerror(errno)};
    }
    struct stat status {};
    std::string problem;
    if (fstat(fd, &status) != 0) {
        problem = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        problem = "is a folder";
    } else if (!S_ISREG(status.st_mode)) {
        problem = "is not a regular file";
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        problem = std::strerror(errno);
    }
    std::FILE* file = problem.empty() ? fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
        if (problem.empty()) problem = std::strerror(errno);
        // A successful fdopen takes the descriptor over, but after a failure it still belongs to
        // this function.
        close(fd);
        return {nullptr, problem};
    }
    return {InputFile(file), ""};
}

}  // namespace mapgen
