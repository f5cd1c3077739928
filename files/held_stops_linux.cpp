// The handler only reads and sets one atomic word, and ends the process
// by the signal itself as it would have ended without one.
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "files/held_stops.h"

namespace mapgen {

namespace {

// The number of HeldStops alive, and a bit for a stop that came.
constexpr unsigned STOP_CAME = 1u << 31;
std::atomic<unsigned> state{0};
std::atomic<int> stop_signal{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

// Ends the process by the signal. In the handler the signal stays blocked
// until it returns, and then ends it.
void end_by(int signal_number) {
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

void on_stop(int signal_number) {
    stop_signal.store(signal_number, std::memory_order_release);
    if ((state.fetch_or(STOP_CAME, std::memory_order_acq_rel) & ~STOP_CAME) == 0) {
        end_by(signal_number);
    }
}

// Only where the signal would end the program: one ignored stays ignored.
bool take_stops() {
    for (const int signal_number : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction taken {};
        taken.sa_handler = on_stop;
        sigemptyset(&taken.sa_mask);
        taken.sa_flags = SA_RESTART;
        sigaction(signal_number, &taken, nullptr);
    }
    return true;
}

// The last to go after a stop came ends the process.
void release() {
    if (state.fetch_sub(1, std::memory_order_acq_rel) == (STOP_CAME | 1u)) {
        end_by(stop_signal.load(std::memory_order_acquire));
    }
}

}  // namespace

HeldStops::HeldStops() {
    static const bool taken = take_stops();
    (void)taken;
    if ((state.fetch_add(1, std::memory_order_acq_rel) & STOP_CAME) != 0) {
        // The program is ending: nothing new is begun, and whoever still
        // places a file ends it.
        release();
        for (;;) pause();
    }
}

HeldStops::~HeldStops() {
    release();
}

}  // namespace mapgen
