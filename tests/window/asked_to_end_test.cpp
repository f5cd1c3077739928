/*
 * Starts the real program against a display that answers, one that is frozen while the picture is
 * up, or one that stays silent from the start, then sends it SIGINT or SIGTERM and times its end.
 * With an answering display the program must exit with status 0; otherwise the signal itself must
 * be what ends it. A last test sends no signal and checks that the program gives up on a silent
 * display by itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "system/ending_watch.h"
#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;

namespace {

// The user's word is kept within this, whatever the display does.
constexpr auto ASKED_LIMIT = 1s;

enum class Display {
    ANSWERS,
    STOPS_WHILE_UP,    // the X server stopped with the picture on it
    SILENT_FROM_START  // takes the connection, never answers it
};

struct Asking {
    const char* name;
    int signal_number;
    Display display;
};

void PrintTo(const Asking& asking, std::ostream* out) {
    *out << asking.name;
}

class AskedToEndTest : public WindowTest, public ::testing::WithParamInterface<Asking> {
  protected:
    // The window's X client would block on a frozen server as it closes.
    void TearDown() override {
        // window_ is empty in the cases that use a SilentDisplay, as those do not start the
        // fixture's window.
        if (window_) window_->server().thaw();
    }
};

// A display that answers lets the program end as a close does; one that
// does not cannot hold the program: it ends as the signal ends a program.
TEST_P(AskedToEndTest, EndsWithinASecond) {
    const Asking& asking = GetParam();
    // Declared before the child so that it is destroyed after it: the display stays there for as
    // long as the program runs.
    std::optional<SilentDisplay> silent;
    std::optional<ChildProcess> started;
    ChildProcess* program = nullptr;
    if (asking.display == Display::SILENT_FROM_START) {
        silent.emplace();
        started.emplace(start_mapgen({{"DISPLAY", silent->display_name()}}));
        program = &*started;
        // Gives the program time to reach the silent display; the check after it makes sure that
        // it is still running when the signal comes.
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(program->running()) << program->captured_stderr();
    } else {
        // A fatal failure inside a helper returns from the helper alone; the macro ends the test
        // too, before window_ is used.
        ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture());
        if (asking.display == Display::STOPS_WHILE_UP) window_->server().freeze();
        program = &window_->program();
    }

    // Taken before the signal is sent, so the time reported by wait_for_exit includes its
    // delivery.
    const auto asked = ChildProcess::Clock::now();
    ASSERT_EQ(kill(program->pid(), asking.signal_number), 0);
    const std::optional<ChildProcess::Exit> exit = program->wait_for_exit(ASKED_LIMIT, asked);
    ASSERT_TRUE(exit) << "still running " << ASKED_LIMIT.count() << " s after "
                      << sigabbrev_np(asking.signal_number);
    if (asking.display == Display::ANSWERS) {
        EXPECT_TRUE(exit->exited() && exit->exit_code() == 0) << exit->describe();
    } else {
        // An ordinary exit is not enough here: the wait status must name the very signal that was
        // sent.
        EXPECT_TRUE(WIFSIGNALED(exit->wait_status) &&
                    WTERMSIG(exit->wait_status) == asking.signal_number)
            << exit->describe();
    }
    EXPECT_EQ(program->captured_stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, AskedToEndTest,
    ::testing::Values(Asking{"SigintAnswering", SIGINT, Display::ANSWERS},
                      Asking{"SigtermAnswering", SIGTERM, Display::ANSWERS},
                      Asking{"SigintStoppedWhileUp", SIGINT, Display::STOPS_WHILE_UP},
                      Asking{"SigtermStoppedWhileUp", SIGTERM, Display::STOPS_WHILE_UP},
                      Asking{"SigintSilentFromStart", SIGINT, Display::SILENT_FROM_START},
                      Asking{"SigtermSilentFromStart", SIGTERM, Display::SILENT_FROM_START}),
    [](const ::testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

TEST(SilentDisplayTest, EndsAfterTheStatedTimeWithOneLineAndStatus100) {
    SilentDisplay silent;
    ChildProcess program = start_mapgen({{"DISPLAY", silent.display_name()}});
    // The 5 s on top leave room for start and exit; the lower bound below catches a program that
    // gives up too early.
    const std::optional<ChildProcess::Exit> exit =
        program.wait_for_exit(DISPLAY_SILENCE_LIMIT + 5s);
    ASSERT_TRUE(exit) << "still running " << (DISPLAY_SILENCE_LIMIT + 5s).count()
                      << " s after start";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 100) << exit->describe();
    EXPECT_GE(exit->after, DISPLAY_SILENCE_LIMIT) << "gave up before the stated time";
    EXPECT_EQ(program.captured_stderr(), "Unable to reach the display: it has not answered for " +
                                             std::to_string(DISPLAY_SILENCE_LIMIT.count()) +
                                             " s\n");
}

}  // namespace

}  // namespace mapgen
