#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>

#include "interfaces/run_time.h"
#include "interfaces/screen.h"
#include "map/map_program.h"
#include "runtime/random_source.h"

namespace mapgen {

// A run-time error as a headless run reports it: there is nobody to ask
// whether to go on, so the run stops at the next check.
class RunTimeError : public std::runtime_error {
  public:
    RunTimeError(int code, int line);
    int code() const { return code_; }
    int line() const { return line_; }

  private:
    int code_;
    int line_;
};

// Run-time services with no user, for tools, tests and benchmarks: the
// clock stands at midnight, a wait for a key returns at once, nothing ever
// asks to quit, and a raised error is thrown as RunTimeError at the next
// check. Before each wait it finishes the screen's drawing and keeps
// `cells`, when given, as the picture shows them.
class HeadlessRunTime final : public RunTime {
  public:
    explicit HeadlessRunTime(Screen& screen,
                             std::uint32_t random_state = RandomSource::INITIAL_STATE);

    double seconds_since_midnight() override { return 0; }
    void seed_random(double t) override { random_.seed_random(t); }
    float random_unit() override { return random_.random_unit(); }
    void wait_for_key() override;
    void check_quit(int line) override;
    void raise_error(int code) override;

    void keep_cells_of(const ProgramState& state) { program_state_ = &state; }
    const CellMap& kept_cells() const { return kept_cells_; }

    std::uint32_t random_state() const { return random_.random_state(); }
    void set_random_state(std::uint32_t state) { random_.set_random_state(state); }

  private:
    std::atomic<bool> error_pending_{false};
    int error_ = 0;
    Screen& screen_;
    RandomSource random_;
    const ProgramState* program_state_ = nullptr;
    CellMap kept_cells_;
};

}  // namespace mapgen
