/*
 * Sets up the environment for starting Windows programs through wine, and helps the tests to start
 * one, read what it told, answer its box and hand it paths. The settings are made during static
 * initialisation by an object that exists only for its constructor.
 */
#include "tests/wine/wine_programs.h"

#include <cstdlib>
#include <sstream>

#include "tests/window/mapgen_window.h"

namespace mapgen {
namespace {

// The window tests start the Windows mapgen through wine, the others
// start the build's programs the same way; a user's choice stays.
struct WineSettings {
    WineSettings() {
        // The final 0 leaves a variable that is already set as it is.
        setenv("MAPGEN_TEST_RUNNER", WINE_PATH, 0);
        setenv("MAPGEN_TEST_PROGRAM", MAPGEN_WINDOWS_BUILD "/mapgen.exe", 0);
        setenv("WINEDEBUG", "-all", 0);
    }
};
const WineSettings settings;

}  // namespace

std::vector<std::string> wine_program(const std::string& name) {
    return {test_runner(), MAPGEN_WINDOWS_BUILD "/" + name};
}

std::vector<std::string> told(const std::string& text, const std::string& what) {
    std::vector<std::string> values;
    std::istringstream lines(text);
    const std::string prefix = what + ": ";
    for (std::string line; std::getline(lines, line);) {
        // A Windows program may end its lines in CR LF; a CR left in the value would fail an exact
        // comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with(prefix)) values.push_back(line.substr(prefix.size()));
    }
    return values;
}

std::optional<ChildProcess::Exit> answer_until_exit(ChildProcess& program, XClient& x, WindowId box,
                                                    const std::function<void()>& answer,
                                                    std::chrono::milliseconds limit) {
    constexpr auto AGAIN_AFTER = std::chrono::milliseconds(300);
    // In the margin above the text, where no button is.
    constexpr int MARGIN = 4;
    const auto deadline = ChildProcess::Clock::now() + limit;
    // Answers at least once, even with a limit of zero, and may overrun the limit by the last 300
    // ms wait. As `answer` can run many times, it must bear repeating.
    do {
        x.click_at(box, MARGIN, MARGIN, 1);
        answer();
        if (auto exit = program.wait_for_exit(AGAIN_AFTER)) return exit;
    } while (ChildProcess::Clock::now() < deadline);
    return std::nullopt;
}

std::string windows_path(const std::string& path) {
    // The path should be absolute: "/tmp/a" becomes "Z:\tmp\a".
    std::string result = "Z:" + path;
    for (char& c : result) {
        if (c == '/') c = '\\';
    }
    return result;
}

}  // namespace mapgen
