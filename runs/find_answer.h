#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "runs/made_once.h"
#include "runs/run_graph.h"
#include "runs/run_start.h"
#include "runs/run_times.h"

namespace mapgen {

// What --find asks of the runs about a picture.
struct FindQuestion {
    std::optional<RunStart> run;  // only this run's pictures, when given
    bool all = false;             // every run that shows it, one a line
    // The time of day now, for the times of a run nearest it.
    std::int64_t now_ms_of_day = 0;
};

// Pictures drawn by more random states than this get one summary for all.
inline constexpr std::size_t FEW_STATES = 3;

// The times of day that start a run.
struct RunStarts {
    std::int64_t first;   // the day's first
    std::uint32_t count;  // how many there are
    // Only for a run with several: with FindQuestion::all each, in the
    // day's order; else those nearest now, the latest before it first, then
    // the next after it, as a user started the run before now.
    std::vector<std::int64_t> listed;
};

// The place a run shows the picture first, and when the run starts.
struct PlaceAndStarts {
    RunShowing place;
    RunStarts starts;
};

// A state that draws the picture and that some run shows.
struct StateInRuns {
    std::uint32_t state;
    PlaceAndStarts earliest;
    std::size_t runs_showing;
    // On a loop, shown again every so many pictures; else once, before it.
    std::optional<std::uint32_t> loop_length;
    bool loop_shared;               // all runs enter one loop
    std::vector<RunShowing> every;  // with FindQuestion::all, in run order
};

// More than FEW_STATES states draw the picture: the runs that show any.
struct StatesSummary {
    PlaceAndStarts earliest;
    std::size_t runs_showing;
    std::size_t states;
    std::size_t states_in_runs;
    std::vector<RunShowing> every;  // with FindQuestion::all, in run order
};

// With no run asked for: where all runs show the picture.
struct AllRunsAnswer {
    std::size_t run_count;
    // The states some run shows, the earliest place first; or the summary.
    std::variant<std::vector<StateInRuns>, StatesSummary> shown;
    // The states no run shows, in order: all of them when none is shown,
    // else only beside states shown one by one.
    std::vector<std::uint32_t> unshown;
};

// Where a run asked for shows the picture.
struct PlaceInRun {
    RunShowing place;
    std::uint32_t state;
    std::optional<std::uint32_t> loop_length;  // as in StateInRuns
    // For a time asked, the run's start nearest it; else when it starts.
    std::variant<TimeApart, RunStarts> start;
};

// A run that shows the picture, when no run asked for does.
struct OtherRun {
    RunShowing place;
    std::optional<TimeApart> start;  // for a time asked, the run's nearest it
};

// With a run asked for.
struct RunAnswer {
    // The runs the start names: one, or two for a second alone.
    std::vector<RunOfSecond> asked;
    // Each run asked for in turn, its earliest places first.
    std::vector<PlaceInRun> shown;
    // When none is shown: the other runs that do, nearest the time asked
    // first, else the earliest places first; at most ten of others_showing.
    std::vector<OtherRun> others;
    std::size_t others_showing = 0;
    // Every state, when no run at all shows the picture.
    std::vector<std::uint32_t> unshown;
};

using FindAnswer = std::variant<AllRunsAnswer, RunAnswer>;

// Answers one question for each of an image's pictures, making what the
// answers need of every run once.
class RunFinder {
  public:
    // Begins what every answer needs on a thread of its own, with ahead,
    // while the pictures are searched for.
    RunFinder(const FindQuestion& question, bool ahead);

    // For a picture that these states draw, one or more.
    FindAnswer answer(std::span<const std::uint32_t> states);

  private:
    AllRunsAnswer all_runs_answer(std::span<const std::uint32_t> states);
    RunAnswer run_answer(std::span<const std::uint32_t> states);
    RunStarts starts_of(std::uint32_t run);
    PlaceAndStarts place_and_starts(const RunShowing& place);

    FindQuestion question_;
    MadeOnce<RunGraph> all_runs_;
    MadeOnce<std::vector<RunStartTimes>> start_times_;
};

}  // namespace mapgen
