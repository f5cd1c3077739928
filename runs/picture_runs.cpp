/*
 * Works out which runs show any of a set of states, and ranks them by place or by closeness to a
 * time of day. The showings of each state are merged into one entry per run, and such a list is
 * what either ranking takes and cuts to the number wanted.
 */
#include "runs/picture_runs.h"

#include <algorithm>
#include <utility>

#include "runs/run_start.h"

namespace mapgen {

namespace {

// The largest 32-bit value, so std::min lets any smaller place replace it.
constexpr std::uint32_t NOT_SHOWN = ~0u;

}  // namespace

bool earlier_place(const RunShowing& a, const RunShowing& b) {
    return std::pair{a.first, a.run} < std::pair{b.first, b.run};
}

const RunShowing& earliest_place(std::span<const RunShowing> showing) {
    return *std::min_element(showing.begin(), showing.end(), earlier_place);
}

std::vector<RunShowing> runs_showing_any(const RunGraph& runs,
                                         std::span<const std::uint32_t> states) {
    std::vector<std::vector<RunShowing>> showings;
    for (const std::uint32_t state : states) showings.push_back(runs.runs_showing(state));
    return runs_showing_any(runs.run_count(), showings);
}

std::vector<RunShowing> runs_showing_any(std::size_t run_count,
                                         std::span<const std::vector<RunShowing>> showings) {
    std::vector<std::uint32_t> first(run_count, NOT_SHOWN);
    for (const auto& showing : showings) {
        // A run that shows several states keeps its smallest place: 7 and 3 leave 3.
        for (const RunShowing& s : showing) first[s.run] = std::min(first[s.run], s.first);
    }
    std::vector<RunShowing> showing;
    for (std::uint32_t run = 0; run < first.size(); ++run) {
        if (first[run] != NOT_SHOWN) showing.push_back({run, first[run]});
    }
    return showing;
}

std::vector<RunShowing> earliest_places(std::vector<RunShowing> showing, std::size_t most) {
    std::sort(showing.begin(), showing.end(), earlier_place);
    if (showing.size() > most) showing.resize(most);
    return showing;
}

std::vector<RunNearTime> runs_nearest_time(std::span<const RunShowing> showing,
                                           std::int64_t ms_of_day, std::size_t most) {
    std::vector<RunNearTime> nearest;
    // Capped at the entries given, since a higher target could never be reached.
    const std::size_t wanted = std::min(most, showing.size());
    // Zero must leave here: the visitor below adds a run before it checks the count.
    if (wanted == 0) return nearest;
    std::vector<const RunShowing*> by_run(RUN_COUNT, nullptr);
    for (const RunShowing& s : showing) by_run.at(s.run) = &s;
    visit_times_from(ms_of_day, [&](std::uint32_t run, TimeApart time) {
        if (const RunShowing*& s = by_run[run]; s != nullptr) {
            nearest.push_back({*s, time});
            // Cleared once taken, so a later time of the same run adds nothing.
            s = nullptr;
        }
        return nearest.size() < wanted;
    });
    return nearest;
}

}  // namespace mapgen
