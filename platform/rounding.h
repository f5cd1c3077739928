#pragma once

#include <cmath>
#include <cstdint>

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
    if (is_whole_int32(v) && std::fabs(v) <= 1e9) return static_cast<std::int32_t>(v);
    double r = round_half_even(v);
    if (!(r > -1e9)) return -1000000000;  // also NaN
    if (r > 1e9) return 1000000000;
    return static_cast<std::int32_t>(r);
}
