/*
 * Splits a target path into parent folder and name to write through an OutputFolder, and holds the
 * path checks and naming rules around that. temporary_name and target_of_temporary share one
 * pattern: the second takes apart what the first builds, so a change to either must be matched in
 * the other.
 */
#include "files/file_output.h"

#include <atomic>
#include <system_error>

#include "text/quoted_name.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEMPORARY_END = ".tmp";

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void write_whole_file(const fs::path& target, std::span<const std::uint8_t> bytes,
                      Existing existing) {
    // A bare name such as map.png has an empty parent, which stands for the working folder.
    const fs::path parent = target.parent_path();
    const OutputFolder folder(parent.empty() ? fs::path(".") : parent, Missing::REFUSE);
    folder.write(target.filename().string(), bytes, existing);
}

std::vector<std::string> listed_if_it_can_be(const OutputFolder& folder) {
    try {
        return folder.names();
    } catch (const OutputError&) {
        return {};
    }
}

std::string already_there(const fs::path& target) {
    return in_quotes(target.string()) + " is already there; --force replaces it";
}

// A path not there, or not told, is left to making or opening it, which
// gives the system's reason.
void refuse_unusable_folder(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) return;
    const fs::file_status named = fs::is_symlink(status) ? fs::status(path, error) : status;
    if (named.type() == fs::file_type::not_found) {
        // This call sets error afresh, so the question mark below stands for a link whose target
        // could not be read.
        const fs::path target = fs::read_symlink(path, error);
        throw OutputError(in_quotes(path.string()) + " is a link to " +
                          in_quotes(error ? "?" : target.string()) + ", which is not there");
    }
    if (!error && !fs::is_directory(named)) {
        throw OutputError(in_quotes(path.string()) + " is not a folder");
    }
}

// ".NAME.PID-N.tmp": hidden, and telling whose it was.
std::string temporary_name(const std::string& name, unsigned long process) {
    // Atomic, so threads writing the same name at once get different numbers.
    static std::atomic<unsigned> serial{0};
    return "." + name + "." + std::to_string(process) + "-" + std::to_string(serial++) +
           std::string(TEMPORARY_END);
}

// Works from the right, since the name itself may hold dots and dashes: .a-b.png.812-3.tmp is
// stripped to a-b.png.812-3, then loses the serial 3 and the process number 812, leaving a-b.png.
// An empty result means the pattern does not fit.
std::string target_of_temporary(std::string_view temporary) {
    if (!temporary.starts_with('.') || !temporary.ends_with(TEMPORARY_END)) return "";
    std::string_view rest = temporary.substr(1, temporary.size() - 1 - TEMPORARY_END.size());
    const std::size_t dash = rest.rfind('-');
    if (dash == std::string_view::npos || !all_digits(rest.substr(dash + 1))) return "";
    rest = rest.substr(0, dash);
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !all_digits(rest.substr(dot + 1))) return "";
    return std::string(rest.substr(0, dot));
}

}  // namespace mapgen
