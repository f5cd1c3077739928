#pragma once

#include <array>
#include <cstddef>

#include "interfaces/rounding.h"
#include "interfaces/run_time.h"
#include "interfaces/run_time_errors.h"

namespace mapgen {

// An array of floats indexed 1..N by a float, rounded halves to even. A bad
// index raises error 9: a store is skipped, a read gives entry 1.
template <std::size_t N>
class CheckedArray {
  public:
    static constexpr std::size_t COUNT = N;

    float get(float index, RunTime& run_time) const {
        std::size_t slot;
        if (whole_slot(index, slot) || (slot = rounded_slot(index)) != BAD) return entries_[slot];
        run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
        return entries_[0];
    }

    void set(float index, float value, RunTime& run_time) {
        std::size_t slot;
        if (whole_slot(index, slot) || (slot = rounded_slot(index)) != BAD) {
            entries_[slot] = value;
            return;
        }
        run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    }

    void zero() { entries_.fill(0.0f); }
    // Entry n, 1-based, for readers outside the program.
    float operator[](std::size_t n) const { return entries_[n - 1]; }

  private:
    static constexpr std::size_t BAD = N;

    // Nearly every index is whole and in range, and needs no rounding.
    static bool whole_slot(float index, std::size_t& slot) {
        if (!(index >= 1.0f && index <= static_cast<float>(N))) return false;
        const auto whole = static_cast<int>(index);
        slot = static_cast<std::size_t>(whole) - 1;
        return static_cast<float>(whole) == index;
    }

    static std::size_t rounded_slot(float index) {
        const double n = round_half_even(index);
        if (!(n >= 1.0 && n <= static_cast<double>(N))) return BAD;  // NaN too
        return static_cast<std::size_t>(n) - 1;
    }

    std::array<float, N> entries_{};
};

}  // namespace mapgen
