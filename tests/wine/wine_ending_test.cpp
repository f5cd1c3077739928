#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "tests/window/window_fixture.h"
#include "tests/wine/wine_programs.h"

namespace mapgen {

using namespace std::chrono_literals;

struct WineEnding {
    const char* name;
    std::function<void(MapgenWindow&)> request;
};

void PrintTo(const WineEnding& ending, std::ostream* out) {
    *out << ending.name;
}

void post_ctrl_break(MapgenWindow& window) {
    ChildProcess poster(ChildProcess::Options{
        .argv = wine_program("post_ctrl_break.exe"),
        .environment = {{"DISPLAY", window.display_name()}},
        .capture_stderr = true,
    });
    const std::optional<ChildProcess::Exit> exit = poster.wait_for_exit(15s);
    ASSERT_TRUE(exit) << "post_ctrl_break.exe still running after 15 s";
    ASSERT_TRUE(exit->exited() && exit->exit_code() == 0)
        << exit->describe() << ": " << poster.captured_stderr();
}

class WineEndingTest : public WindowTest, public ::testing::WithParamInterface<WineEnding> {};

// Under wine the process also waits for wine's own ending; the time is
// recorded, not judged. wine's keyboard turns Ctrl+Pause into Ctrl+Num
// Lock, which holds the program, so Ctrl+Break comes as the messages
// Windows sends for it, posted to the window.
TEST_P(WineEndingTest, EndsWithStatus0AndSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture());
    GetParam().request(*window_);
    // Once asked: a request through a program of its own waits for wine first.
    const auto requested = ChildProcess::Clock::now();
    const std::optional<ChildProcess::Exit> exit = window_->program().wait_for_exit(5s, requested);
    ASSERT_TRUE(exit) << "still running 5 s after the request";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 0) << exit->describe();
    RecordProperty("exit_ms",
                   static_cast<int>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(exit->after).count()));
    EXPECT_EQ(window_->program().captured_stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, WineEndingTest,
    ::testing::Values(WineEnding{"CloseWindow",
                                 [](MapgenWindow& w) { w.x().request_close(w.window()); }},
                      WineEnding{"AltF4",
                                 [](MapgenWindow& w) {
                                     w.x().tap({"Alt_L", "F4"});
                                 }},
                      WineEnding{"CtrlScrollLock",
                                 [](MapgenWindow& w) {
                                     w.x().tap({"Control_L", "Scroll_Lock"});
                                 }},
                      WineEnding{"CtrlBreakAsWindowsSendsIt", post_ctrl_break}),
    [](const ::testing::TestParamInfo<WineEnding>& info) { return std::string(info.param.name); });

}  // namespace mapgen
