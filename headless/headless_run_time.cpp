/*
 * Carries an error from raise_error to the program's next check, which throws it, and copies the
 * program's cells at each wait for a key.
 */
#include "headless/headless_run_time.h"

#include <string>

#include "interfaces/run_time_errors.h"

namespace mapgen {

RunTimeError::RunTimeError(int code, int line)
    : std::runtime_error("error " + std::to_string(code) + ", " + error_message(code) +
                         ", at line " + std::to_string(line)),
      code_(code),
      line_(line) {}

// The base is built before error_pending_ and may only bind a reference to it here, not read it.
HeadlessRunTime::HeadlessRunTime(Screen& screen, std::uint32_t random_state)
    : RunTime(error_pending_), screen_(screen) {
    random_.set_random_state(random_state);
}

void HeadlessRunTime::wait_for_key() {
    screen_.finish_drawing();
    if (program_state_ != nullptr) kept_cells_ = program_state_->cell_map;
}

void HeadlessRunTime::check_quit(int line) {
    if (!error_pending_.exchange(false, std::memory_order_relaxed)) return;
    const int code = error_;
    // Cleared before the throw, since raise_error ignores a new code while this is nonzero: a
    // caller that catches the error and goes on can then get the next one.
    error_ = 0;
    throw RunTimeError(code, line);
}

void HeadlessRunTime::raise_error(int code) {
    if (error_ != 0) return;
    error_ = code;
    // Only this thread reads it.
    error_pending_.store(true, std::memory_order_relaxed);
}

}  // namespace mapgen
