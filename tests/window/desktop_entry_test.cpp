// The window as the desktop's launchers know it, from the desktop entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/window/mapgen_window.h"

namespace mapgen {

namespace {

// The value of `key` in the desktop entry's [Desktop Entry] group: the
// source's, or an installed one's.
std::optional<std::string> desktop_entry_value(const std::string& key) {
    const char* installed = std::getenv("MAPGEN_TEST_DESKTOP_ENTRY");
    std::ifstream entry(installed != nullptr ? installed : MAPGEN_DESKTOP_ENTRY);
    bool in_main_group = false;
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with("[")) in_main_group = line == "[Desktop Entry]";
        if (in_main_group && line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

}  // namespace

// Docks and task bars match a window to its launcher by this class.
TEST(DesktopEntry, StartupWMClassIsTheWindowsClass) {
    MapgenWindow mapgen;
    const std::string window_class = mapgen.x().window_class(mapgen.window());
    EXPECT_FALSE(window_class.empty());
    EXPECT_EQ(desktop_entry_value("StartupWMClass"), std::optional(window_class));
}

}  // namespace mapgen
