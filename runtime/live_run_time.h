#pragma once

#include "interfaces/run_time.h"
#include "runtime/day_clock.h"
#include "runtime/random_source.h"
#include "runtime/shared_flags.h"

namespace mapgen {

class Screen;
class Timer;
class YesNoDialog;

// Thrown by end_program and caught where the program thread began, so the
// thread ends by unwinding. Deliberately not a std::exception.
struct ProgramEnded {};

// The run-time services of the program thread, over the flags the display
// thread sets. Before it stands waiting (for a key, while suspended, for an
// answer) it lets `screen` finish what it holds back.
class LiveRunTime final : public RunTime {
  public:
    static constexpr int KEY_POLL_MS = 32;
    static constexpr int SUSPEND_POLL_MS = 10;
    // Also the display thread's poll while the program thread ends.
    static constexpr int END_POLL_MS = 16;

    LiveRunTime(SharedFlags& flags, DayClock clock, Timer& timer, YesNoDialog& dialog,
                Screen& screen);

    double seconds_since_midnight() override;
    void seed_random(double t) override;
    float random_unit() override;
    void wait_for_key() override;
    void check_quit(int line) override;
    void raise_error(int code) override;

    [[noreturn]] void end_program();

  private:
    static constexpr int NO_ERROR = 0;

    void report_error(int line);

    SharedFlags& flags_;
    DayClock clock_;
    Timer& timer_;
    YesNoDialog& dialog_;
    Screen& screen_;
    RandomSource random_;
    int pending_error_ = NO_ERROR;
};

}  // namespace mapgen
