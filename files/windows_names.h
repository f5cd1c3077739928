#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mapgen {

// Why Windows cannot hold a file or folder of this name, as "ends in a
// space" or "names the device CON"; empty when it can. Windows drops a
// trailing space or dot, so another name would be made; a device's name,
// with any extension, opens the device.
std::string windows_name_fault(std::string_view name);

// The same of every name along a path, as words that follow the path in
// a message ("is no name Windows can hold: ..."); empty when it has none.
std::string windows_path_fault(const std::filesystem::path& path);

}  // namespace mapgen
