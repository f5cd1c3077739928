/*
 * Chooses the word that starts this program again from a shell. program_word takes the file name
 * from the path it was started by, has found_in_path search PATH for that name, and keeps the
 * short name only if both lead to the same file. Each result passes through shell_word.
 */
#include "render/program_word.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/utf8_path.h"
#include "text/shell_words.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

constexpr char PATH_SEPARATOR = fs::path::preferred_separator == '\\' ? ';' : ':';

// The file PATH gives for the name, as a shell looks it up; empty if none.
fs::path found_in_path(const fs::path& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string_view rest = path;
    for (;;) {
        const std::size_t end = rest.find(PATH_SEPARATOR);
        const std::string_view folder = rest.substr(0, end);
        // An empty entry, as between the colons of "/bin::/usr/bin", stands for the current
        // folder.
        const fs::path candidate = (folder.empty() ? fs::path(".") : fs::path(folder)) / name;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
        if (end == std::string_view::npos) return {};
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

std::string program_word(std::string_view invoked_as) {
    const fs::path invoked = path_of_utf8(invoked_as);
    const fs::path name = invoked.filename();
    // A name without a folder was found through PATH already.
    if (!invoked.has_parent_path()) return shell_word(name.string());
    std::error_code error;
    const fs::path absolute = fs::absolute(invoked, error);
    if (error) return shell_word(invoked.string());
    const fs::path found = found_in_path(name);
    // Compares the files themselves, not the spelling of their paths, so a link still matches. A
    // failed comparison gives false and leads to the absolute path.
    if (!found.empty() && fs::equivalent(found, absolute, error)) return shell_word(name.string());
    return shell_word(absolute.lexically_normal().string());
}

}  // namespace mapgen
