#pragma once

#include <functional>

#include "platform/day_clock.h"
#include "platform/random_source.h"
#include "platform/run_time.h"
#include "platform/shared_flags.h"

class Timer;
class YesNoDialog;

// Thrown by end_program and caught where the program thread began, so the
// thread ends by unwinding. Deliberately not a std::exception.
struct ProgramEnded {};

// The run-time services of the program thread, over the flags the display
// thread sets.
class LiveRunTime final : public RunTime {
  public:
    LiveRunTime(SharedFlags& flags, DayClock clock, Timer& timer, YesNoDialog& dialog);

    double seconds_since_midnight() override;
    void seed_random(double t) override;
    float random_unit() override;
    void wait_for_key() override;
    void check_quit(int step) override;
    void raise_error(int code) override;

    [[noreturn]] void end_program();

    RandomSource& random() { return random_; }

    // Called on the program thread whenever it is about to stand waiting
    // (for a key, while suspended, for an answer), so that the screen can
    // show what it still holds back.
    std::function<void()> before_waiting;

  private:
    static constexpr int KEY_POLL_MS = 32;
    static constexpr int SUSPEND_POLL_MS = 10;
    static constexpr int END_POLL_MS = 16;
    static constexpr int NO_ERROR = 0;

    void report_error(int step);
    void about_to_wait() {
        if (before_waiting) before_waiting();
    }

    SharedFlags& flags_;
    DayClock clock_;
    Timer& timer_;
    YesNoDialog& dialog_;
    RandomSource random_;
    int pending_error_ = NO_ERROR;
};
