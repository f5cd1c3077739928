#pragma once

#include <atomic>

namespace mapgen {

// The run-time services the map program is written against.
class RunTime {
  public:
    explicit RunTime(const std::atomic<bool>& event_pending) : event_pending_(event_pending) {}
    virtual ~RunTime() = default;

    virtual double seconds_since_midnight() = 0;
    virtual void seed_random(double t) = 0;
    virtual float random_unit() = 0;
    // Returns after a key pressed once the wait has begun, or a quit request.
    virtual void wait_for_key() = 0;
    // Holds while suspended, never returns once a quit is asked for, and
    // reports a pending error. The source line of the step just done names
    // the place in error reports.
    virtual void check_quit(int line) = 0;
    // Keeps the first error until it has been reported.
    virtual void raise_error(int code) = 0;

    // Called after every step of the map program, so it must cost a load.
    void between_steps(int line = __builtin_LINE());

  private:
    friend class StepChecks;
    const std::atomic<bool>& event_pending_;
};

// The checks between steps for one routine of the map program, made as a
// local: the flag's address stays at hand, and a check is one load and a
// test.
class StepChecks {
  public:
    explicit StepChecks(RunTime& run_time)
        : run_time_(run_time), event_pending_(run_time.event_pending_) {}

    // Acquire: whoever sets the flag has set what it announces before.
    void between_steps(int line = __builtin_LINE()) const {
        if (event_pending_.load(std::memory_order_acquire)) [[unlikely]] {
            run_time_.check_quit(line);
        }
    }

  private:
    RunTime& run_time_;
    const std::atomic<bool>& event_pending_;
};

inline void RunTime::between_steps(int line) {
    StepChecks(*this).between_steps(line);
}

}  // namespace mapgen
