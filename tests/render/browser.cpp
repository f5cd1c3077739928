/*
 * Runs headless Chromium on a local page and hands back the finished process's result. Both public
 * calls go through one helper, which adds the shared switches and the page's address; they differ
 * only in the switch that asks for a screenshot file or for the DOM. Neither judges the result, so
 * the caller has to check the status.
 */
#include "tests/render/browser.h"

#include <unistd.h>

#include <vector>

#include "tests/support/temporary_folder.h"

namespace mapgen {

namespace {

ToolRun run_browser(const std::filesystem::path& page, std::vector<std::string> args) {
    // A profile of its own for each run keeps runs from sharing state. It has to live until
    // run_program returns, as the browser uses the folder while it runs.
    TemporaryFolder profile;
    // Nothing to fetch, nothing to update: this machine's network is closed.
    std::vector<std::string> all = {"chromium",
                                    "--headless",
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
    return run_program(all);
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
