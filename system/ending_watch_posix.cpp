#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "system/ending_watch.h"
#include "system/failure_notice.h"

namespace mapgen {
namespace {

using Ms = std::chrono::milliseconds;

// Silence is counted in the watch's own ticks as well as read off the
// clock, so that a process stopped and continued (Ctrl+Z, a debugger) is
// not taken for a silent display, nor a tick cut short makes it sooner.
constexpr Ms TICK{100};
constexpr int GRACE_TICKS = static_cast<int>(END_GRACE / TICK);
constexpr int SILENCE_TICKS = static_cast<int>(Ms(DISPLAY_SILENCE_LIMIT) / TICK);

std::atomic<unsigned> display_answers{0};

[[noreturn]] void end_as(int signal_number) {
    ::signal(signal_number, SIG_DFL);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    ::raise(signal_number);
    _exit(128 + signal_number);
}

[[noreturn]] void watch(SharedFlags& flags, sigset_t signals, int silence_status) {
    const timespec tick{0, static_cast<long>(std::chrono::nanoseconds(TICK).count())};
    unsigned answers_seen = display_answers.load(std::memory_order_acquire);
    auto last_answer = std::chrono::steady_clock::now();
    int silent_ticks = 0;
    int asked_by = 0;
    int ticks_since_asked = 0;
    for (;;) {
        const int received = sigtimedwait(&signals, nullptr, &tick);
        if (received > 0) {
            if (asked_by != 0) end_as(received);
            asked_by = received;
            // What event_pending announces is set first.
            set_flag(flags.quit_requested);
            set_flag(flags.event_pending);
            continue;
        }
        if (asked_by != 0 && ++ticks_since_asked >= GRACE_TICKS) end_as(asked_by);
        const unsigned answers = display_answers.load(std::memory_order_acquire);
        const auto now = std::chrono::steady_clock::now();
        if (answers != answers_seen) {
            answers_seen = answers;
            last_answer = now;
            silent_ticks = 0;
        } else if (++silent_ticks >= SILENCE_TICKS && now - last_answer >= DISPLAY_SILENCE_LIMIT) {
            tell_failure("Unable to reach the display: it has not answered for " +
                         std::to_string(DISPLAY_SILENCE_LIMIT.count()) + " s");
            // Not exit(): its handlers would wait for the same display.
            _exit(silence_status);
        }
    }
}

}  // namespace

void start_ending_watch(SharedFlags& flags, int silence_status) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal_number : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        // A shell starts a background job with SIGINT ignored; it stays so.
        if (sigaction(signal_number, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
        sigaddset(&signals, signal_number);
    }
    // Blocked here, so in every thread started from now on: only the watch
    // takes them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread(watch, std::ref(flags), signals, silence_status).detach();
}

void display_answered() {
    display_answers.fetch_add(1, std::memory_order_release);
}

}  // namespace mapgen
