#include "browser.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "temporary_folder.h"

namespace mapgen {

namespace {

std::filesystem::path chromium() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "chromium";
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return {};
}

ToolRun run_browser(const std::filesystem::path& page, std::vector<std::string> args) {
    const std::filesystem::path program = chromium();
    if (program.empty()) return {-1, "", "no chromium on PATH (apt-get install chromium)"};
    TemporaryFolder profile;
    // Nothing to fetch, nothing to update: this machine's network is closed.
    std::vector<std::string> all = {"--headless",
                                    "--disable-gpu",
                                    "--disable-quic",
                                    "--no-first-run",
                                    "--disable-background-networking",
                                    "--disable-component-update",
                                    "--disable-sync",
                                    "--hide-scrollbars",
                                    "--force-device-scale-factor=1",
                                    "--user-data-dir=" + profile.path().string()};
    // Chromium will not start as root with its sandbox; users are not root.
    if (geteuid() == 0) all.push_back("--no-sandbox");
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("file://" + std::filesystem::absolute(page).string());
    return run_program(program.string(), all);
}

}  // namespace

ToolRun browser_screenshot(const std::filesystem::path& page, const std::filesystem::path& shot,
                           int width, int height) {
    return run_browser(page,
                       {"--screenshot=" + shot.string(),
                        "--window-size=" + std::to_string(width) + "," + std::to_string(height)});
}

ToolRun browser_dom(const std::filesystem::path& page) {
    return run_browser(page, {"--dump-dom"});
}

}  // namespace mapgen
