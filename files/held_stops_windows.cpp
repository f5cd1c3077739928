// Windows ends a console program on Ctrl+C or Ctrl+Break from a thread of
// its own; this handler holds that thread until nothing is being placed,
// then lets the default handler end the program.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>

#include "files/held_stops.h"

namespace mapgen {

namespace {

constexpr unsigned STOP_CAME = 1u << 31;
std::atomic<unsigned> state{0};

BOOL WINAPI on_stop(DWORD) {
    state.fetch_or(STOP_CAME, std::memory_order_acq_rel);
    while ((state.load(std::memory_order_acquire) & ~STOP_CAME) != 0) Sleep(1);
    return FALSE;
}

}  // namespace

HeldStops::HeldStops() {
    static const bool taken = SetConsoleCtrlHandler(on_stop, TRUE) != 0;
    (void)taken;
    if ((state.fetch_add(1, std::memory_order_acq_rel) & STOP_CAME) != 0) {
        // The program is ending: nothing new is begun.
        state.fetch_sub(1, std::memory_order_acq_rel);
        for (;;) Sleep(INFINITE);
    }
}

HeldStops::~HeldStops() {
    state.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace mapgen
