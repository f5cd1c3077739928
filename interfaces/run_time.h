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
    // Acquire: whoever sets the flag has set what it announces before.
    void between_steps(int line = __builtin_LINE()) {
        if (event_pending_.load(std::memory_order_acquire)) [[unlikely]] {
            check_quit(line);
        }
    }

  private:
    const std::atomic<bool>& event_pending_;
};

}  // namespace mapgen
