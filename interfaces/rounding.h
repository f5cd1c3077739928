#pragma once

#include <cmath>
#include <cstdint>

namespace mapgen {

// Nearly every value the program rounds is whole already. Truncation, which
// does not depend on the rounding mode, tells which.
inline bool is_whole_int32(double v) {
    return std::fabs(v) < 0x1p31 && static_cast<double>(static_cast<std::int32_t>(v)) == v;
}

// Nearest integer, halves to even, whatever the FPU's rounding mode.
// Exact for every value the program produces (|v| < 2^52).
inline double round_half_even(double v) {
    if (is_whole_int32(v)) return v;
    double whole = std::floor(v);
    double rest = v - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return whole;
}

// For pixel coordinates and colours: saturates far outside values so the
// conversion to int stays defined; they are clipped or reduced afterwards.
inline std::int32_t round_to_int(double v) {
    constexpr std::int32_t LIMIT = 1000000000;
    if (v >= -LIMIT && v <= LIMIT) {
        const auto whole = static_cast<std::int32_t>(v);
        if (whole == v) return whole;
        return static_cast<std::int32_t>(round_half_even(v));
    }
    return v > 0 ? LIMIT : -LIMIT;  // NaN too
}

// The rest of round_to_int(float), kept out of the callers' way.
[[gnu::noinline, gnu::cold]] inline std::int32_t round_unlikely_float(float v) {
    return round_to_int(static_cast<double>(v));
}

// The same for the program's floats, nearly all of them whole: those are
// told apart in float.
inline std::int32_t round_to_int(float v) {
    if (std::fabs(v) <= 1e9f) [[likely]] {  // false for NaN
        const auto whole = static_cast<std::int32_t>(v);
        if (static_cast<float>(whole) == v) [[likely]] {
            return whole;
        }
    }
    return round_unlikely_float(v);
}

}  // namespace mapgen
