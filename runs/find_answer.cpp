/*
 * Works out where runs show a picture, given the random states that draw it. With no run asked
 * for, each state is looked up in the graph of all runs. With one, a graph of each run it names is
 * tried first, and the graph of all runs is needed only when those show none of the states. That
 * graph and the table of start times are costly, so the finder keeps both between answers. They
 * are filled in without a lock, so one finder must answer on one thread at a time.
 */
#include "runs/find_answer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runs/cycle_draws.h"
#include "runs/picture_runs.h"

namespace mapgen {

namespace {

// Other runs named when the run asked for never shows the picture.
constexpr std::size_t OTHER_RUNS_NAMED = 10;
// Times of day named nearest now, for a run that has several.
constexpr std::size_t TIMES_NAMED = 3;

// A user started the run before now: the times before it first, the
// latest first, then the next after it.
std::vector<std::int64_t> before_now_first(std::vector<TimeApart> times) {
    // False sorts before true, so times at or before now lead, and distance decides within each
    // side: offsets of -20, 5 and -3 ms come out as -3, -20, 5.
    const auto key = [](const TimeApart& t) {
        return std::pair{t.offset_ms > 0, std::abs(t.offset_ms)};
    };
    std::sort(times.begin(), times.end(),
              [&](const TimeApart& a, const TimeApart& b) { return key(a) < key(b); });
    std::vector<std::int64_t> listed;
    for (const TimeApart& t : times) listed.push_back(t.ms);
    return listed;
}

// One for a run number or a time to the millisecond, and one or two for a
// second alone.
std::vector<RunOfSecond> runs_named(const RunStart& start) {
    if (const auto* time = std::get_if<StartTime>(&start)) return runs_of_start(*time);
    return {{std::get<RunNumber>(start).number, {0, 0}, 1}};
}

}  // namespace

// Only what an answer is sure to need is begun ahead. For a run asked for, the graph of all runs
// waits until that run turns out not to show the picture.
RunFinder::RunFinder(const FindQuestion& question, bool ahead)
    : question_(question),
      all_runs_(graph_of_all_runs, ahead && !question.run),
      // A run given by its number is told with its times of day.
      start_times_(start_times_of_runs,
                   ahead && question.run && std::holds_alternative<RunNumber>(*question.run)) {}

FindAnswer RunFinder::answer(std::span<const std::uint32_t> states) {
    if (question_.run) return run_answer(states);
    start_times_.get();  // while the graph is being made
    return all_runs_answer(states);
}

RunStarts RunFinder::starts_of(std::uint32_t run) {
    const RunStartTimes& times = start_times_.get().at(run);
    RunStarts starts{times.first, times.count, {}};
    // A lone time is already in first, so listed stays empty.
    if (times.count < 2) return starts;
    starts.listed =
        question_.all
            ? start_times_of_run(run)
            : before_now_first(start_times_nearest(run, question_.now_ms_of_day, TIMES_NAMED));
    return starts;
}

PlaceAndStarts RunFinder::place_and_starts(const RunShowing& place) {
    return {place, starts_of(place.run)};
}

AllRunsAnswer RunFinder::all_runs_answer(std::span<const std::uint32_t> states) {
    const RunGraph& runs = all_runs_.get();
    std::vector<std::vector<RunShowing>> showings;
    // Indices into both states and showings, kept only where a showing is not empty, as
    // earliest_place requires.
    std::vector<std::size_t> shown;
    for (const std::uint32_t state : states) {
        showings.push_back(runs.runs_showing(state));
        if (!showings.back().empty()) shown.push_back(showings.size() - 1);
    }
    AllRunsAnswer answer{runs.run_count(), std::vector<StateInRuns>{}, {}};
    if (shown.empty()) {
        answer.unshown.assign(states.begin(), states.end());
        return answer;
    }
    // Three states are still told one by one; four get the summary, even if only one of them is
    // shown. Here unshown stays empty, and the summary's two state counts tell how many are
    // missing.
    if (states.size() > FEW_STATES) {
        // Merged by run, so a run that shows two of the states counts once.
        const std::vector<RunShowing> showing = runs_showing_any(runs.run_count(), showings);
        answer.shown =
            StatesSummary{place_and_starts(earliest_place(showing)), showing.size(), states.size(),
                          shown.size(), question_.all ? showing : std::vector<RunShowing>{}};
        return answer;
    }
    std::sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return earlier_place(earliest_place(showings[a]), earliest_place(showings[b]));
    });
    auto& each = std::get<std::vector<StateInRuns>>(answer.shown);
    for (const std::size_t i : shown) {
        // Each walk ends in a loop, so a single loop length means that all runs enter the same
        // loop.
        each.push_back({states[i], place_and_starts(earliest_place(showings[i])),
                        showings[i].size(), runs.loop_length_at(states[i]),
                        runs.loop_lengths().size() == 1,
                        question_.all ? showings[i] : std::vector<RunShowing>{}});
    }
    // Goes through states again because shown is now sorted by place, while unshown keeps the
    // order given.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (showings[i].empty()) answer.unshown.push_back(states[i]);
    }
    return answer;
}

RunAnswer RunFinder::run_answer(std::span<const std::uint32_t> states) {
    const RunStart& start = *question_.run;
    const auto* time = std::get_if<StartTime>(&start);
    RunAnswer answer{runs_named(start), {}, {}, 0, {}};
    for (const RunOfSecond& asked : answer.asked) {
        const RunGraph run(
            std::vector<std::uint32_t>{start_random_state(RunNumber{asked.run_number})},
            skip_cycles);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;  // where first, and the state
        for (const std::uint32_t state : states) {
            // This graph holds one run, at index 0, so showing has at most one entry and its run
            // field is not the run's number. Only first is taken from it; the number asked for is
            // put back below.
            const std::vector<RunShowing> showing = run.runs_showing(state);
            if (!showing.empty()) shown.push_back({showing.front().first, state});
        }
        // Leaving here also spares starts_of, which would make the start times of all runs.
        if (shown.empty()) continue;
        std::sort(shown.begin(), shown.end());
        // By the name --time takes back, and how far it is from the time given.
        const std::variant<TimeApart, RunStarts> starts =
            time != nullptr ? std::variant<TimeApart, RunStarts>(
                                  start_times_nearest(asked.run_number, time->ms_of_day, 1).at(0))
                            : starts_of(asked.run_number);
        for (const auto& [first, state] : shown) {
            answer.shown.push_back(
                {{asked.run_number, first}, state, run.loop_length_at(state), starts});
        }
    }
    if (!answer.shown.empty()) return answer;

    const std::vector<RunShowing> showing = runs_showing_any(all_runs_.get(), states);
    // Counted before the cut to OTHER_RUNS_NAMED: with 25 runs showing, this is 25 while others
    // holds at most ten.
    answer.others_showing = showing.size();
    if (showing.empty()) answer.unshown.assign(states.begin(), states.end());
    if (time != nullptr) {
        for (const RunNearTime& near :
             runs_nearest_time(showing, time->ms_of_day, OTHER_RUNS_NAMED)) {
            answer.others.push_back({near.showing, near.start});
        }
    } else {
        for (const RunShowing& s : earliest_places(showing, OTHER_RUNS_NAMED)) {
            answer.others.push_back({s, std::nullopt});
        }
    }
    return answer;
}

}  // namespace mapgen
