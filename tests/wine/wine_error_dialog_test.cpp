/*
 * Runs the error probe under wine on a private X server and checks both what its message box shows
 * and what each answer to it does. The probe's standard error carries the findings: the test waits
 * there for the description of the box, answers through X, then reads the outcome from the same
 * stream once the process has ended. The description has to come before the answer, since the
 * click on No takes its place from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/child_process.h"
#include "tests/window/x_client.h"
#include "tests/window/xvfb_server.h"
#include "tests/wine/wine_programs.h"

namespace mapgen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* CAPTION = "Unhandled Error #9";

// One way to answer, with the outcome the probe must then tell; the name also ends the test's
// name.
struct Answer {
    const char* name;
    // Answers the box as a user would, given what the probe told of it.
    std::function<void(XClient&, const std::string& told_text)> give;
    const char* outcome;
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

void click_no(XClient& x, const std::string& text) {
    const std::vector<std::string> at = told(text, "no at");
    if (at.size() != 1) return;  // the button's place is checked below
    std::istringstream numbers(at[0]);
    int left = 0, top = 0;
    numbers >> left >> top;
    x.click_at(x.root(), left, top, 1);
}

// The probe raises error 9 at line 57 in the real run time with the
// system's dialog, and tells what its box shows; the test answers it
// through the X server as a user would.
class WineErrorDialogTest : public ::testing::TestWithParam<Answer> {};

TEST_P(WineErrorDialogTest, MessageBoxShowsTheErrorAndItsAnswerDecides) {
    XvfbServer server;
    server.start_window_manager();
    ChildProcess probe(ChildProcess::Options{
        .argv = wine_program("error_dialog_probe.exe"),
        .environment = {{"DISPLAY", server.display_name()}},
        .capture_stderr = true,
    });
    XClient x(server.display_name());
    const std::optional<WindowId> box = x.find_window(probe.pid(), CAPTION, 10s);
    ASSERT_TRUE(box) << "no box \"" << CAPTION << "\"; stderr: " << probe.captured_stderr();
    const auto deadline = Clock::now() + 5s;
    // The window can be found before the probe has described it. The wait ends at "no at", the
    // last line of the description, or after 5 s, and the checks below then tell what is lacking.
    while (told(probe.captured_stderr(), "no at").empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    const std::string described = probe.captured_stderr();
    EXPECT_EQ(told(described, "caption"), std::vector<std::string>{CAPTION});
    // tell() writes a line break as a backslash and an n, so the box's three lines come as one
    // value.
    EXPECT_EQ(told(described, "text"),
              std::vector<std::string>{"Line:57\\nSubscript out of range\\nContinue?"});
    // In the order the probe asks: Yes, No, OK, Cancel. The & marks the access key, which is why
    // the key n answers No.
    EXPECT_EQ(told(described, "button"), (std::vector<std::string>{"&Yes", "&No", "-", "-"}));
    // click_no() does nothing without exactly one place, so a missing one stops the test here
    // instead of passing for a box that ignored its answer.
    ASSERT_EQ(told(described, "no at").size(), 1u) << described;

    const std::optional<ChildProcess::Exit> exit = answer_until_exit(
        probe, x, *box, [&] { GetParam().give(x, described); }, 5s);
    ASSERT_TRUE(exit) << "the box was not answered: " << probe.captured_stderr();
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 0) << exit->describe();
    EXPECT_EQ(told(probe.captured_stderr(), "answer"),
              std::vector<std::string>{GetParam().outcome});
}

// Return presses the default button, here Yes; No is given once by key and once by mouse.
INSTANTIATE_TEST_SUITE_P(
    Answers, WineErrorDialogTest,
    ::testing::Values(Answer{"ReturnIsYes",
                             [](XClient& x, const std::string&) { x.tap({"Return"}); },
                             "the program goes on"},
                      Answer{"KeyNIsNo", [](XClient& x, const std::string&) { x.tap({"n"}); },
                             "the program ends"},
                      Answer{"ClickOnNo", click_no, "the program ends"}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
