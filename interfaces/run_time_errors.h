#pragma once

namespace mapgen {

inline constexpr int ERROR_SUBSCRIPT_OUT_OF_RANGE = 9;

// The fixed message of a run-time error code.
constexpr const char* error_message(int code) {
    return code == ERROR_SUBSCRIPT_OUT_OF_RANGE ? "Subscript out of range" : "Unknown error";
}

}  // namespace mapgen
