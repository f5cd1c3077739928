#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/run_time.h"
#include "runtime/random_source.h"

namespace mapgen {

// Run-time services for driving the map program by hand. random_unit plays
// `script` first and then continues from `random`; every call is counted or
// kept; `pending` is event_pending, the test's to set; `calls_named`, when given,
// gets the name of every service called, in order.
class ScriptedRunTime final : public RunTime {
  public:
    ScriptedRunTime() : RunTime(pending) {}

    double seconds_since_midnight() override {
        note("seconds_since_midnight");
        return time_of_day;
    }
    void seed_random(double t) override {
        note("seed_random");
        seeds.push_back(t);
        random.seed_random(t);
    }
    float random_unit() override {
        note("random_unit");
        const std::size_t n = draws++;
        const float value = n < script.size() ? script[n] : random.random_unit();
        if (after_draw) after_draw();
        return value;
    }
    void wait_for_key() override {
        note("wait_for_key");
        ++waits;
        if (on_wait_for_key) on_wait_for_key();
    }
    void check_quit(int step) override {
        note("check_quit");
        steps.push_back(step);
        pending.store(false, std::memory_order_relaxed);
        if (on_check_quit) on_check_quit(step);
    }
    void raise_error(int code) override { errors.push_back(code); }

    std::atomic<bool> pending{false};
    std::vector<float> script;
    RandomSource random;
    double time_of_day = 0;
    std::function<void()> after_draw;
    std::function<void()> on_wait_for_key;
    std::function<void(int)> on_check_quit;
    std::vector<std::string>* calls_named = nullptr;

    std::size_t draws = 0;
    int waits = 0;
    std::vector<double> seeds;
    std::vector<int> steps;
    std::vector<int> errors;

  private:
    void note(const char* name) {
        if (calls_named != nullptr) calls_named->push_back(name);
    }
};

// A random_unit value that makes the program's "draw below n" give `value`.
inline float unit_for(int value, int n) {
    return (static_cast<float>(value) + 0.5f) / n;
}

}  // namespace mapgen
