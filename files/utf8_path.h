#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mapgen {

// The path a UTF-8 name gives. A plain string would be read in the code
// page on Windows, where most names in another script are lost; on Linux
// the bytes are taken as they are, UTF-8 or not.
inline std::filesystem::path path_of_utf8(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace mapgen
