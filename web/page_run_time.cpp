/*
 * Starts a run either at a linked picture or from the clock, and tells the page its place before
 * each wait for a key. Seeding fills in that place, so it has to come before the first wait.
 */
#include "web/page_run_time.h"

#include <cmath>
#include <utility>

#include "runs/run_start.h"
#include "runs/run_states.h"
#include "runs/run_times.h"
#include "text/time_of_day.h"

namespace mapgen {
namespace {

// The time of day nearest `ms_of_day` that starts the run, as --time
// names it.
std::int64_t nearest_start(std::uint32_t run_number, std::int64_t ms_of_day) {
    return start_times_nearest(run_number, ms_of_day, 1).front().ms;
}

}  // namespace

PageRunTime::PageRunTime(RunTime& live, const std::atomic<bool>& event_pending,
                         std::optional<PageLink> link, Tell tell)
    : RunTime(event_pending), live_(live), link_(link), tell_(std::move(tell)) {}

void PageRunTime::seed_random(double t) {
    if (link_) {
        // With a link, t has no say in the random state; it only picks which of the run's start
        // times is named below.
        const RunStates states(start_random_state(RunNumber{link_->run_number}), link_->first);
        random_.set_random_state(states.state_of(link_->first));
        place_ = {link_->run_number, link_->first, 0, ""};
    } else {
        random_.seed_random(t);
        place_ = {run_number(random_.random_state()), 1, 0, ""};
    }
    place_.start_ms_of_day = nearest_start(place_.run_number, std::llround(t * 1000.0));
    place_.start_time = time_to_the_ms_text(place_.start_ms_of_day);
}

void PageRunTime::wait_for_key() {
    tell_(place_);
    live_.wait_for_key();
    // Counted only once the wait returns, so the place told is that of the picture being waited
    // on.
    ++place_.picture;
}

}  // namespace mapgen
