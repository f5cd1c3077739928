#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/window/mapgen_window.h"
#include "tests/wine/wine_programs.h"

namespace mapgen {

using namespace std::chrono_literals;

namespace {

// A desktop program's standard error goes nowhere on Windows; wine's own
// trace of the message boxes it opens tells their text.
constexpr const char* BOX_TRACE = "trace:msgbox:MSGBOX_OnInit L\"";

std::string traced_box_text(const std::string& said) {
    const auto start = said.find(BOX_TRACE);
    if (start == std::string::npos) return {};
    const auto text = start + std::string(BOX_TRACE).size();
    const auto end = said.find("\"\n", text);
    return end == std::string::npos ? std::string() : said.substr(text, end - text);
}

}  // namespace

// A Windows desktop program has no console: the reason it cannot start is
// shown in a message box, and the status is the same as on Linux.
TEST(WineStartFailureTest, UnableToInitSdlIsShownInAMessageBoxThenExits100) {
    XvfbServer server;
    server.start_window_manager();
    ChildProcess program = start_mapgen({{"DISPLAY", server.display_name()},
                                         {"SDL_VIDEODRIVER", "no_such_driver"},
                                         {"WINEDEBUG", "-all,trace+msgbox"}});
    XClient x(server.display_name());
    const std::optional<WindowId> box = x.find_window(program.pid(), "mapgen", 10s);
    ASSERT_TRUE(box) << "no message box; stderr: " << program.captured_stderr();
    EXPECT_TRUE(program.running()) << "ended before the box was answered";
    const std::optional<ChildProcess::Exit> exit = answer_until_exit(
        program, x, *box, [&x] { x.tap({"Return"}); }, 5s);
    ASSERT_TRUE(exit) << "still running after the box was answered";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 100) << exit->describe();
    const std::string text = traced_box_text(program.captured_stderr());
    EXPECT_TRUE(text.starts_with("Unable to init SDL: ")) << program.captured_stderr();
    EXPECT_GT(text.size(), std::string("Unable to init SDL: ").size()) << "no reason";
}

}  // namespace mapgen
