#pragma once

inline constexpr int ERROR_SUBSCRIPT_OUT_OF_RANGE = 9;

// The fixed message of a run-time error code.
const char* error_message(int code);
