#pragma once

#include <atomic>
#include <functional>

#include "platform/random_source.h"
#include "platform/run_time.h"

// Run-time services with no user: the clock stands still, a wait for a key
// returns at once after telling `on_wait_for_key`, and nothing ever asks
// to quit. For tools, tests and benchmarks.
class HeadlessRunTime final : public RunTime {
  public:
    HeadlessRunTime() : RunTime(never_pending_) {}

    double seconds_since_midnight() override { return time_of_day_; }
    void seed_random(double t) override { random_.seed_random(t); }
    float random_unit() override { return random_.random_unit(); }
    void wait_for_key() override {
        if (on_wait_for_key) on_wait_for_key();
    }
    void check_quit(int) override {}
    void raise_error(int code) override {
        if (first_error_ == 0) first_error_ = code;
    }

    RandomSource& random() { return random_; }
    std::uint32_t random_state() const { return random_.random_state(); }
    void set_time_of_day(double seconds) { time_of_day_ = seconds; }
    int first_error() const { return first_error_; }

    std::function<void()> on_wait_for_key;

  private:
    std::atomic<bool> never_pending_{false};
    RandomSource random_;
    double time_of_day_ = 0;
    int first_error_ = 0;
};
