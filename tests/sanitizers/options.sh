# Sourced by scripts/test before it runs a sanitizer build's tests; the
# tests pass the environment on to the mapgen they start, so every report
# there shows on its standard error and ends it with a failing status.
# shellcheck shell=bash

SANITIZER_SUPPRESSIONS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SANITIZER_EXIT_CODE=66

# Matching a suppression symbolizes its stacks, which makes mapgen's exit
# 100-150 ms slower than the deadline the window tests hold it to, so the
# reports name modules and offsets: `addr2line -fCe BINARY OFFSET` reads them.
# fast_unwind_on_malloc=0 would hang SDL's start-up: keep the default.
export ASAN_OPTIONS="halt_on_error=1:exitcode=$SANITIZER_EXIT_CODE:detect_leaks=1:symbolize=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SANITIZER_SUPPRESSIONS/lsan.supp:print_suppressions=0:symbolize=0:exitcode=$SANITIZER_EXIT_CODE"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=$SANITIZER_EXIT_CODE"
# ThreadSanitizer waits a second at exit while other threads live, as
# mapgen's ending watch does to the end: the window tests time the exit.
export TSAN_OPTIONS="suppressions=$SANITIZER_SUPPRESSIONS/tsan.supp:print_suppressions=0:symbolize=0:halt_on_error=1:exitcode=$SANITIZER_EXIT_CODE:second_deadlock_stack=1:atexit_sleep_ms=0"
