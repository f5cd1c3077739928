/*
 * Drives a LiveRunTime with a fake timer, a fake dialog and a recording screen, and checks how it
 * waits, suspends, reports errors and ends the program. The shared flags are the input: tests set
 * them beforehand or from within a sleep, as events arriving during a wait would. Errors are only
 * noted by raise_error and come up at the next check_quit, while the end of the program travels as
 * a ProgramEnded exception.
 */
#include "runtime/live_run_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/run_time_errors.h"
#include "runtime/timer.h"
#include "runtime/yes_no_dialog.h"
#include "tests/unit/recording_screen.h"

namespace mapgen {

namespace {

// Time moves only by sleeping; `on_sleep` gets the number of the sleep just
// made, so a test can change the flags at a chosen moment.
class FakeTimer final : public Timer {
  public:
    std::uint32_t ticks_ms() override { return ticks; }
    void sleep_ms(int ms) override {
        ticks += static_cast<std::uint32_t>(ms);
        sleeps.push_back(ms);
        // Turns a wait that nobody ends into a failed test instead of a hang.
        if (sleeps.size() > 10'000) throw std::runtime_error("the wait never ends");
        // Called after the sleep is recorded, so the first call gets 1.
        if (on_sleep) on_sleep(static_cast<int>(sleeps.size()));
    }

    std::uint32_t ticks = 0;
    std::vector<int> sleeps;
    std::function<void(int)> on_sleep;
};

class FakeDialog final : public YesNoDialog {
  public:
    bool ask(const std::string& caption, const std::string& text) override {
        questions.push_back({caption, text});
        return answer;
    }

    struct Question {
        std::string caption, text;
    };
    // What the next question is answered with: true goes on, false ends the program.
    bool answer = true;
    std::vector<Question> questions;
};

class LiveRunTimeTest : public testing::Test {
  protected:
    SharedFlags flags;
    FakeTimer timer;
    FakeDialog dialog;
    RecordingScreen screen;
    // Declared last, so the objects handed to it are constructed before it and destroyed after it.
    LiveRunTime run_time{flags, DayClock(0, 0), timer, dialog, screen};
};

TEST_F(LiveRunTimeTest, CheckQuitClearsEventPendingAndReturns) {
    set_flag(flags.event_pending);
    run_time.check_quit(1);
    EXPECT_FALSE(is_set(flags.event_pending));
    EXPECT_TRUE(timer.sleeps.empty());
    EXPECT_TRUE(dialog.questions.empty());
}

TEST_F(LiveRunTimeTest, CheckQuitHoldsWhileSuspendedInTenMillisecondSleeps) {
    set_flag(flags.program_suspended);
    // The flag is looked at again after each sleep, so clearing it in the fourth leaves exactly
    // four sleeps. No event is pending here: the hold depends on the suspend flag alone.
    timer.on_sleep = [&](int n) {
        if (n == 4) clear_flag(flags.program_suspended);
    };
    run_time.check_quit(1);
    EXPECT_EQ(timer.sleeps, (std::vector<int>{10, 10, 10, 10}));
    EXPECT_FALSE(is_set(flags.quit_requested));
}

TEST_F(LiveRunTimeTest, FinishesTheDrawingBeforeEveryWaitAndOnlyThen) {
    // A reference, so the lambdas below see the count as it stands at the moment of each sleep.
    const int& told = screen.finished;
    set_flag(flags.event_pending);
    run_time.check_quit(1);
    EXPECT_EQ(told, 0) << "a check that does not wait";

    timer.on_sleep = [&](int) {
        EXPECT_EQ(told, 1) << "before the first sleep";
        set_flag(flags.key_pressed);
    };
    run_time.wait_for_key();
    EXPECT_EQ(told, 1);

    set_flag(flags.program_suspended);
    timer.on_sleep = [&](int) {
        EXPECT_EQ(told, 2);
        clear_flag(flags.program_suspended);
    };
    run_time.check_quit(1);
    EXPECT_EQ(told, 2);

    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    dialog.answer = true;
    run_time.check_quit(7);
    EXPECT_EQ(told, 3) << "before the error dialog";
    EXPECT_EQ(dialog.questions.size(), 1u);
}

// The suspend flag stays set throughout, so only the quit request can end the hold, and it does so
// right after the third sleep.
TEST_F(LiveRunTimeTest, QuitWhileSuspendedEndsTheProgram) {
    set_flag(flags.program_suspended);
    timer.on_sleep = [&](int n) {
        if (n == 3) set_flag(flags.quit_requested);
    };
    EXPECT_THROW(run_time.check_quit(1), ProgramEnded);
    EXPECT_EQ(timer.sleeps.size(), 3u);
}

TEST_F(LiveRunTimeTest, QuitRequestedEndsTheProgramAtOnce) {
    set_flag(flags.quit_requested);
    set_flag(flags.event_pending);
    EXPECT_THROW(run_time.check_quit(1), ProgramEnded);
    EXPECT_TRUE(timer.sleeps.empty());
    EXPECT_TRUE(dialog.questions.empty());
}

TEST_F(LiveRunTimeTest, EndProgramThrowsOnceQuitIsRequested) {
    set_flag(flags.quit_requested);
    EXPECT_THROW(run_time.end_program(), ProgramEnded);
}

// The number passed to check_quit is the line shown, so the report names the line of the check and
// not that of the raise.
TEST_F(LiveRunTimeTest, PendingErrorIsReportedAtTheNextCheck) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    EXPECT_TRUE(dialog.questions.empty());
    run_time.check_quit(57);
    ASSERT_EQ(dialog.questions.size(), 1u);
    EXPECT_EQ(dialog.questions[0].caption, "Unhandled Error #9");
    EXPECT_EQ(dialog.questions[0].text, "Line:57\nSubscript out of range\nContinue?");
}

TEST_F(LiveRunTimeTest, YesClearsTheErrorAndGoesOn) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    dialog.answer = true;
    run_time.check_quit(3);
    // Nothing is left to report here, so the count of questions stays at 1.
    run_time.check_quit(4);
    EXPECT_EQ(dialog.questions.size(), 1u);
    EXPECT_FALSE(is_set(flags.quit_requested));
    // A later error is reported again.
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    run_time.check_quit(5);
    ASSERT_EQ(dialog.questions.size(), 2u);
    EXPECT_EQ(dialog.questions[1].text, "Line:5\nSubscript out of range\nContinue?");
}

// The answer leaves both flags set as well as throwing, so the request to quit remains visible to
// other users of the flags.
TEST_F(LiveRunTimeTest, NoAsksForTheEndAndEndsTheProgram) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    dialog.answer = false;
    EXPECT_THROW(run_time.check_quit(3), ProgramEnded);
    EXPECT_TRUE(is_set(flags.quit_requested));
    EXPECT_TRUE(is_set(flags.event_pending));
}

// While one error is pending, a second raise does not replace it: the dialog shows 9, not 5.
TEST_F(LiveRunTimeTest, TheFirstErrorStays) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    run_time.raise_error(5);
    run_time.check_quit(8);
    ASSERT_EQ(dialog.questions.size(), 1u);
    EXPECT_EQ(dialog.questions[0].caption, "Unhandled Error #9");
}

// The suspension is served first, so no question appears during either sleep.
TEST_F(LiveRunTimeTest, ErrorWaitsUntilTheHoldEnds) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    set_flag(flags.program_suspended);
    timer.on_sleep = [&](int n) {
        EXPECT_TRUE(dialog.questions.empty());
        if (n == 2) clear_flag(flags.program_suspended);
    };
    run_time.check_quit(8);
    EXPECT_EQ(dialog.questions.size(), 1u);
}

// The wait discards an earlier key press on entry; otherwise it would end without the three sleeps
// of 32 ms.
TEST_F(LiveRunTimeTest, KeyPressedBeforeTheWaitDoesNotEndIt) {
    set_flag(flags.key_pressed);
    timer.on_sleep = [&](int n) {
        if (n == 3) set_flag(flags.key_pressed);
    };
    run_time.wait_for_key();
    EXPECT_EQ(timer.sleeps, (std::vector<int>{32, 32, 32}));
}

TEST_F(LiveRunTimeTest, QuitDuringTheWaitEndsIt) {
    timer.on_sleep = [&](int n) {
        if (n == 2) {
            set_flag(flags.quit_requested);
            set_flag(flags.event_pending);
        }
    };
    // Returns normally even though the program is to end; the exception is left to the next check.
    run_time.wait_for_key();
    EXPECT_EQ(timer.sleeps, (std::vector<int>{32, 32}));
    EXPECT_FALSE(is_set(flags.key_pressed));
    // The check after the wait ends the program.
    EXPECT_THROW(run_time.between_steps(), ProgramEnded);
}

TEST(LiveRunTime, SecondsSinceMidnightReadsTheTimersCounter) {
    SharedFlags flags;
    FakeTimer timer;
    FakeDialog dialog;
    timer.ticks = 4'000'000'000u;
    RecordingScreen screen;
    // The clock is given the counter's value and the seconds since midnight at that same moment,
    // so 4,000,000,000 ticks stand for 01:00.
    LiveRunTime run_time(flags, DayClock(4'000'000'000u, 3600), timer, dialog, screen);
    EXPECT_EQ(run_time.seconds_since_midnight(), DayClock::seconds_at(3'600'000));
    timer.sleep_ms(1500);
    EXPECT_EQ(run_time.seconds_since_midnight(), DayClock::seconds_at(3'601'500));
    timer.ticks += 400'000'000u;  // past the counter's wrap
    // The counter passes 2^32 = 4,294,967,296, yet the elapsed time is still 400,001,500 ms. With
    // the starting hour that makes 403,601,500 ms, and taking off four whole days leaves
    // 58,001,500 ms, or 16:06:41.5.
    EXPECT_EQ(run_time.seconds_since_midnight(),
              DayClock::seconds_at(3'601'500 + 400'000'000 - 4 * DayClock::MS_PER_DAY));
}

TEST(LiveRunTime, RandomServicesUseItsRandomSource) {
    SharedFlags flags;
    FakeTimer timer;
    FakeDialog dialog;
    RecordingScreen screen;
    LiveRunTime run_time(flags, DayClock(0, 0), timer, dialog, screen);
    run_time.seed_random(0.0);
    // Both numerators are below 2^24 = 16777216, so a float holds the quotients exactly and plain
    // equality is right. The second value also shows that the state carries on between calls.
    EXPECT_EQ(run_time.random_unit(), 12820163 / 16777216.0f);
    EXPECT_EQ(run_time.random_unit(), 6000250 / 16777216.0f);
}

}  // namespace

}  // namespace mapgen
