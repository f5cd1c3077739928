/*
 * Tests names by their text alone, without asking the file system. The path check hands each part
 * below the root to the name check and reports the first fault found. A name is tested for its
 * characters, then its ending, then its upper-cased stem against the device tables.
 */
#include "files/windows_names.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "text/quoted_name.h"

namespace mapgen {

namespace {

using namespace std::string_view_literals;

constexpr std::array DEVICES = {"CON"sv, "PRN"sv, "AUX"sv, "NUL"sv, "CONIN$"sv, "CONOUT$"sv};
constexpr std::array NUMBERED_DEVICES = {"COM"sv, "LPT"sv};
// Windows counts the superscript digits as digits here too.
constexpr std::array DEVICE_NUMBERS = {"1"sv, "2"sv, "3"sv, "4"sv,      "5"sv,      "6"sv,
                                       "7"sv, "8"sv, "9"sv, "\u00b9"sv, "\u00b2"sv, "\u00b3"sv};
constexpr std::string_view FORBIDDEN = "<>\"|?*";

// Changes only a to z, whatever the locale, so the bytes of a superscript digit still match the
// table.
std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return result;
}

// Expects upper case. "COM1" leaves "1", which is listed; "COM" leaves nothing and "COM10" leaves
// "10", so neither is a device.
bool is_device(const std::string& stem) {
    if (std::find(DEVICES.begin(), DEVICES.end(), stem) != DEVICES.end()) return true;
    return std::any_of(
        NUMBERED_DEVICES.begin(), NUMBERED_DEVICES.end(), [&](std::string_view kind) {
            return stem.starts_with(kind) &&
                   std::find(DEVICE_NUMBERS.begin(), DEVICE_NUMBERS.end(),
                             std::string_view(stem).substr(kind.size())) != DEVICE_NUMBERS.end();
        });
}

}  // namespace

std::string windows_name_fault(std::string_view name) {
    // Must precede the test for a final dot, which would refuse "." and ".." within a path.
    if (name.empty() || name == "." || name == "..") return "";
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
        if (FORBIDDEN.find(c) != std::string_view::npos) return "holds " + in_quotes({&c, 1});
    }
    if (name.back() == ' ') return "ends in a space";
    if (name.back() == '.') return "ends in a dot";
    // The device is the name before any extension, spaces before it dropped.
    std::string_view stem = name.substr(0, name.find('.'));
    // "con .txt" gives "con". With nothing but spaces, npos + 1 wraps to 0 and the stem is empty.
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    const std::string device = upper(stem);
    if (is_device(device)) return "names the device " + device;
    return "";
}

std::string windows_path_fault(const std::filesystem::path& path) {
    const std::filesystem::path names = path.relative_path();
    for (auto part = names.begin(); part != names.end(); ++part) {
        const std::string name = part->string();
        const std::string fault = windows_name_fault(name);
        if (fault.empty()) continue;
        const std::string which = std::next(part) == names.end() ? "it" : in_quotes(name);
        return "is no name Windows can hold: " + which + " " + fault;
    }
    return "";
}

}  // namespace mapgen
