/*
 * Gives the program thread its clock, random numbers and key waits, and acts on flags set by
 * another thread. An error is only noted when raised; the next check_quit reports it, after
 * holding the thread while suspended and unwinding it on a quit.
 */
#include "runtime/live_run_time.h"

#include <string>

#include "interfaces/run_time_errors.h"
#include "interfaces/screen.h"
#include "runtime/timer.h"
#include "runtime/yes_no_dialog.h"

namespace mapgen {

LiveRunTime::LiveRunTime(SharedFlags& flags, DayClock clock, Timer& timer, YesNoDialog& dialog,
                         Screen& screen)
    : RunTime(flags.event_pending),
      flags_(flags),
      clock_(clock),
      timer_(timer),
      dialog_(dialog),
      screen_(screen) {}

double LiveRunTime::seconds_since_midnight() {
    return clock_.seconds_since_midnight(timer_.ticks_ms());
}

void LiveRunTime::seed_random(double t) {
    random_.seed_random(t);
}

float LiveRunTime::random_unit() {
    return random_.random_unit();
}

void LiveRunTime::wait_for_key() {
    screen_.finish_drawing();
    // A key pressed before the wait began does not end it.
    clear_flag(flags_.key_pressed);
    while (!is_set(flags_.key_pressed) && !is_set(flags_.quit_requested)) {
        timer_.sleep_ms(KEY_POLL_MS);
    }
}

void LiveRunTime::check_quit(int line) {
    // Taken before the flags it announces are read, so a suspension or quit that arrives later
    // sets it again and is seen at the next check.
    take_flag(flags_.event_pending);
    if (is_set(flags_.program_suspended)) screen_.finish_drawing();
    while (is_set(flags_.program_suspended) || is_set(flags_.quit_requested)) {
        if (is_set(flags_.quit_requested)) end_program();
        timer_.sleep_ms(SUSPEND_POLL_MS);
    }
    if (pending_error_ != NO_ERROR) report_error(line);
}

void LiveRunTime::raise_error(int code) {
    // The first error is kept; later ones are dropped until the user chooses to continue.
    if (pending_error_ == NO_ERROR) pending_error_ = code;
}

void LiveRunTime::report_error(int line) {
    const std::string caption = "Unhandled Error #" + std::to_string(pending_error_);
    const std::string text =
        "Line:" + std::to_string(line) + "\n" + error_message(pending_error_) + "\nContinue?";
    screen_.finish_drawing();
    if (dialog_.ask(caption, text)) {
        pending_error_ = NO_ERROR;
        return;
    }
    // Set before end_program, which would otherwise wait for a quit request instead of throwing at
    // once.
    set_flag(flags_.quit_requested);
    set_flag(flags_.event_pending);
    end_program();
}

void LiveRunTime::end_program() {
    while (!is_set(flags_.quit_requested)) timer_.sleep_ms(END_POLL_MS);
    throw ProgramEnded{};
}

}  // namespace mapgen
