/*
 * Runs the program once for each way of asking it to end and checks that it leaves within a
 * second, with status 0 and an empty standard error. Each parameter pairs a request with whether
 * the program is first put on hold, so one test body serves both the waiting and the held case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;

struct Ending {
    const char* name;
    bool while_held;  // after Pause, with the program held
    std::function<void(MapgenWindow&)> request;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingTest : public WindowTest, public ::testing::WithParamInterface<Ending> {};

// How soon it ends is bench/close_exit's to measure; the test records it.
TEST_P(EndingTest, EndsWithStatus0AndSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture());
    if (GetParam().while_held) {
        window_->x().tap({"Pause"});
        // The hold changes nothing the test could wait for, so the key gets a moment to take
        // effect; otherwise the request could reach a program not yet held.
        std::this_thread::sleep_for(100ms);
    }
    // Read before the request is made, so that the time spent sending it counts too.
    const auto requested = ChildProcess::Clock::now();
    GetParam().request(*window_);
    const std::optional<ChildProcess::Exit> exit = window_->program().wait_for_exit(1s, requested);
    ASSERT_TRUE(exit) << "still running a second after the request";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 0) << exit->describe();
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(exit->after);
    RecordProperty("exit_ms", static_cast<int>(after.count()));
    EXPECT_EQ(window_->program().captured_stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EndingTest,
    ::testing::Values(Ending{"CloseWindow", false,
                             [](MapgenWindow& w) { w.x().request_close(w.window()); }},
                      Ending{"CtrlBreak", false,
                             [](MapgenWindow& w) {
                                 // Pause alone holds the program; with Control down first, the
                                 // same key asks it to end.
                                 w.x().tap({"Control_L", "Pause"});
                             }},
                      Ending{"CtrlScrollLock", false,
                             [](MapgenWindow& w) {
                                 w.x().tap({"Control_L", "Scroll_Lock"});
                             }},
                      Ending{"CloseWindowWhileHeld", true,
                             [](MapgenWindow& w) { w.x().request_close(w.window()); }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace mapgen
