/*
 * Turns an error code into a string literal, which callers must not free.
 */
#include "platform/run_time_errors.h"

const char* error_message(int code) {
    switch (code) {
        case ERROR_SUBSCRIPT_OUT_OF_RANGE:
            return "Subscript out of range";
        default:
            return "Unknown error";
    }
}
