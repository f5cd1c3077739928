#pragma once

#include <filesystem>
#include <string>

#include "tests/render/tool_process.h"

namespace mapgen {

// Debian's Chromium, found in PATH, with no window, as a user's browser
// shows a local page: a screenshot of it, or the page as the browser read it.
ToolRun browser_screenshot(const std::filesystem::path& page, const std::filesystem::path& shot,
                           int width, int height);
ToolRun browser_dom(const std::filesystem::path& page);

}  // namespace mapgen
