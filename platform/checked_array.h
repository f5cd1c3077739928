#pragma once

#include <array>
#include <cstddef>

#include "platform/rounding.h"
#include "platform/run_time.h"
#include "platform/run_time_errors.h"

// An array of floats indexed 1..N by a float, rounded halves to even. A bad
// index raises error 9: a store is skipped, a read gives entry 1.
template <std::size_t N>
class CheckedArray {
  public:
    static constexpr std::size_t COUNT = N;

    float get(float index, RunTime& run_time) const {
        const std::size_t slot = slot_of(index);
        if (slot == BAD) {
            run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
            return entries_[0];
        }
        return entries_[slot];
    }

    void set(float index, float value, RunTime& run_time) {
        const std::size_t slot = slot_of(index);
        if (slot == BAD) {
            run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
            return;
        }
        entries_[slot] = value;
    }

    void zero() { entries_.fill(0.0f); }
    // Entry n, 1-based, for readers outside the program.
    float operator[](std::size_t n) const { return entries_[n - 1]; }

  private:
    static constexpr std::size_t BAD = N;

    static std::size_t slot_of(float index) {
        // Nearly every index is whole and in range.
        if (index >= 1.0f && index <= static_cast<float>(N)) {
            const auto whole = static_cast<int>(index);
            if (static_cast<float>(whole) == index) return static_cast<std::size_t>(whole) - 1;
        }
        const double n = round_half_even(index);
        if (!(n >= 1.0 && n <= static_cast<double>(N))) return BAD;  // NaN too
        return static_cast<std::size_t>(n) - 1;
    }

    std::array<float, N> entries_{};
};
