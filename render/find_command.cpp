#include "render/find_command.h"

#include <algorithm>
#include <future>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "find/picture_grid.h"
#include "find/picture_searches.h"
#include "image_reading/image_reading.h"
#include "render/missing_picture.h"
#include "render/standard_output.h"
#include "runs/cycle_draws.h"
#include "runs/picture_runs.h"
#include "runs/run_graph.h"
#include "runs/run_times.h"
#include "text/quoted_name.h"
#include "text/time_of_day.h"

namespace mapgen {

namespace {

// Pictures drawn by more random states than this get one summary for all.
constexpr std::size_t FEW_STATES = 3;
// Runs named when the run asked for never shows the picture.
constexpr std::size_t OTHER_RUNS_NAMED = 10;
// Times of day named nearest now, for a run that has several.
constexpr std::size_t TIMES_NAMED = 3;

// The image is let go before the runs' graph is made, which needs the memory.
GridReading pictures_in(const std::filesystem::path& file) {
    GridReading reading = read_pictures(read_image_as_rgb(file));
    if (reading.pictures.empty())
        throw NotFound(in_quotes(file.string()) + " " + why_no_picture(reading));
    return reading;
}

// A value made once, when first asked for, or begun at once on a thread of
// its own.
template <typename T>
class MadeOnce {
  public:
    MadeOnce(T (*make)(), bool begin_now) : make_(make) {
        if (begin_now) pending_ = std::async(std::launch::async, make);
    }
    const T& get() {
        if (!value_) value_.emplace(pending_.valid() ? pending_.get() : make_());
        return *value_;
    }

  private:
    T (*make_)();
    std::future<T> pending_;
    std::optional<T> value_;
};
using AllRuns = MadeOnce<RunGraph>;
using StartTimes = MadeOnce<std::vector<RunStartTimes>>;

// What standard output says of one picture, and, when no run shows it (or
// not the run asked for), the line that says so.
struct Answer {
    std::string lines;
    std::string not_found;
};

std::string states_named(const std::vector<std::uint32_t>& states) {
    if (states.size() > FEW_STATES) return std::to_string(states.size()) + " random states draw it";
    std::string text = states.size() == 1 ? "random state " : "random states ";
    for (std::size_t i = 0; i < states.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(states[i]);
    }
    return text;
}

std::string run_start_times(StartTimes& times, std::uint32_t run) {
    const RunStartTimes& run_times = times.get().at(run);
    std::string text = "that run starts at " + time_of_day_text(run_times.first);
    if (run_times.count > 1) {
        text += " and at " + std::to_string(run_times.count - 1) + " other times of day";
    }
    return text;
}

std::string times_listed(const std::vector<std::int64_t>& times) {
    std::string text;
    for (const std::int64_t ms : times) text += (text.empty() ? "" : ", ") + time_of_day_text(ms);
    return text;
}

// The times that start the run, so that a user knows the one they started
// it at: every one, or those nearest now.
std::string run_times_line(StartTimes& times, std::uint32_t run, const FindOptions& options) {
    if (times.get().at(run).count < 2) return "";
    if (options.all) return "it starts at " + times_listed(start_times_of_run(run)) + "\n";
    std::vector<std::int64_t> nearest;
    for (const TimeApart& t : start_times_nearest(run, options.now_ms_of_day, TIMES_NAMED)) {
        nearest.push_back(t.ms);
    }
    // --all goes with no run asked for.
    return "nearest now (" + time_of_day_text(options.now_ms_of_day) + "), it starts at " +
           times_listed(nearest) + (options.run ? "" : " (--all lists every time)") + "\n";
}

void tell_earliest(const RunShowing& earliest, StartTimes& times, const FindOptions& options,
                   std::ostream& out) {
    out << run_place(earliest.run, earliest.first) << " draws it first of all runs; "
        << run_start_times(times, earliest.run) << '\n'
        << run_times_line(times, earliest.run, options);
}

void tell_state(const RunGraph& runs, std::uint32_t state, const std::vector<RunShowing>& showing,
                const FindOptions& options, StartTimes& times, std::ostream& out) {
    tell_earliest(earliest_place(showing), times, options, out);
    out << "shown by " << showing.size() << " of the " << runs.run_count() << " runs";
    if (const auto period = runs.loop_length_at(state)) {
        const bool shared = runs.loop_lengths().size() == 1;
        out << ", each again every " << *period << " pictures: it lies on the loop "
            << (shared ? "that every run enters" : "these runs enter") << '\n';
    } else {
        out << (showing.size() == 1 ? ", once: it comes before the loop the run enters\n"
                                    : ", once each: it comes before the loop they enter\n");
    }
    out << "random state " << state << " starts the picture's cycle\n";
    if (options.all) {
        for (const RunShowing& s : showing) out << run_place(s.run, s.first) << '\n';
    }
}

// Many states draw what the picture shows, as when it has little land: one
// summary of the runs that show any of them.
void tell_summary(const RunGraph& runs, const std::vector<std::uint32_t>& states,
                  const std::vector<std::vector<RunShowing>>& showings, const FindOptions& options,
                  StartTimes& times, std::ostream& out) {
    const std::vector<RunShowing> showing = runs_showing_any(runs.run_count(), showings);
    const auto in_runs =
        std::count_if(showings.begin(), showings.end(), [](const auto& s) { return !s.empty(); });
    tell_earliest(earliest_place(showing), times, options, out);
    out << "shown by " << showing.size() << " of the " << runs.run_count() << " runs\n";
    out << states.size() << " random states draw what it shows, " << in_runs
        << " of them in some run: its boxes leave the rest open\n";
    if (options.all) {
        for (const RunShowing& s : showing) out << run_place(s.run, s.first) << '\n';
    }
}

Answer answer_of_all_runs(const RunGraph& runs, const std::vector<std::uint32_t>& states,
                          const std::string& picture, const FindOptions& options,
                          StartTimes& times) {
    std::vector<std::vector<RunShowing>> showings;
    for (const std::uint32_t state : states) showings.push_back(runs.runs_showing(state));
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!showings[i].empty()) shown.push_back(i);
    }
    if (shown.empty()) return {"", "no run shows " + picture + " (" + states_named(states) + ")"};
    std::ostringstream out;
    if (states.size() > FEW_STATES) {
        tell_summary(runs, states, showings, options, times, out);
        return {out.str(), ""};
    }
    std::sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return earlier_place(earliest_place(showings[a]), earliest_place(showings[b]));
    });
    for (const std::size_t i : shown) tell_state(runs, states[i], showings[i], options, times, out);
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (showings[i].empty()) {
            out << "random state " << states[i] << " draws it too, but no run shows it\n";
        }
    }
    return {out.str(), ""};
}

std::string seconds_apart(std::int64_t ms) {
    std::string text = std::to_string(std::abs(ms) / 1000);
    if (const std::int64_t rest = std::abs(ms) % 1000; rest != 0) {
        std::string digits = std::to_string(1000 + rest).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text + (ms > 0 ? " s later" : " s earlier");
}

// The runs that show the picture, when the run asked for does not: with a
// time of day given, those that start nearest it first, for a time a second
// off; else the earliest places first.
std::string other_runs(const std::vector<RunShowing>& showing, const RunStart& asked) {
    std::ostringstream out;
    std::size_t named = 0;
    if (const auto* time = std::get_if<StartTime>(&asked)) {
        for (const RunNearTime& near :
             runs_nearest_time(showing, time->ms_of_day, OTHER_RUNS_NAMED)) {
            out << run_place(near.showing.run, near.showing.first)
                << " draws it: the run that starts at " << time_of_day_text(near.start.ms) << ", "
                << seconds_apart(near.start.offset_ms) << '\n';
            ++named;
        }
    } else {
        for (const RunShowing& s : earliest_places(showing, OTHER_RUNS_NAMED)) {
            out << run_place(s.run, s.first) << " draws it\n";
            ++named;
        }
    }
    if (named < showing.size())
        out << "and " << showing.size() - named
            << " more runs show it (--find with --all alone lists every one)\n";
    return out.str();
}

std::string run_asked(const RunStart& start, const std::vector<RunOfSecond>& runs) {
    std::string text = runs.size() == 1 ? "the run" : "the runs";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        text += (i == 0 ? " --state " : " and --state ") + std::to_string(runs[i].run_number);
    }
    if (const auto* time = std::get_if<StartTime>(&start)) {
        text += " (--time " + time_of_day_text(time->ms_of_day);
        if (runs.size() > 1) {
            text += ", its clock read up to " + std::to_string(LATEST_CLOCK_READ_MS) + " ms late";
        }
        text += ")";
    }
    return text;
}

// The runs the start names: one for a run number or a time to the
// millisecond, and one or two for a second alone.
std::vector<RunOfSecond> runs_named(const RunStart& start) {
    if (const auto* time = std::get_if<StartTime>(&start)) return runs_of_start(*time);
    return {{std::get<RunNumber>(start).number, {0, 0}, 1}};
}

Answer answer_of_run(const FindOptions& options, const std::vector<std::uint32_t>& states,
                     const std::string& picture, AllRuns& all_runs, StartTimes& times) {
    const RunStart& start = *options.run;
    const std::vector<RunOfSecond> named = runs_named(start);
    const auto* time = std::get_if<StartTime>(&start);
    std::ostringstream out;
    for (const RunOfSecond& asked : named) {
        const RunGraph run(
            std::vector<std::uint32_t>{start_random_state(RunNumber{asked.run_number})},
            skip_cycles);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;  // where first, and the state
        for (const std::uint32_t state : states) {
            const std::vector<RunShowing> showing = run.runs_showing(state);
            if (!showing.empty()) shown.push_back({showing.front().first, state});
        }
        std::sort(shown.begin(), shown.end());
        for (const auto& [first, state] : shown) {
            out << run_place(asked.run_number, first) << " draws it: picture " << first
                << " of the run";
            if (time != nullptr) {
                // By the name --time takes back, and how far it is from the time given.
                const TimeApart nearest =
                    start_times_nearest(asked.run_number, time->ms_of_day, 1).at(0);
                out << ", which starts at " << time_of_day_text(nearest.ms);
                if (nearest.offset_ms != 0) out << ", " << seconds_apart(nearest.offset_ms);
                out << '\n';
            } else {
                out << "; " << run_start_times(times, asked.run_number) << '\n'
                    << run_times_line(times, asked.run_number, options);
            }
            if (const auto period = run.loop_length_at(state)) {
                out << "again every " << *period
                    << " pictures: the picture lies on the run's loop\n";
            } else {
                out << "only once: the picture comes before the run's loop\n";
            }
            out << "random state " << state << " starts the picture's cycle\n";
        }
    }
    if (!out.str().empty()) return {out.str(), ""};

    const std::vector<RunShowing> showing = runs_showing_any(all_runs.get(), states);
    const std::string never =
        run_asked(start, named) + (named.size() == 1 ? " never shows " : " never show ") + picture;
    if (showing.empty())
        return {"", never + ", nor does any other run (" + states_named(states) + ")"};
    return {other_runs(showing, start),
            never + "; the runs that do are listed" +
                (time != nullptr ? ", the nearest in time first" : ", the earliest places first")};
}

// An answer of many lines fills a full disk before the end: the reason is
// the errno of the write that failed, read before anything else runs.
void put(std::ostream& out, const std::string& text) {
    out << text;
    if (!out) throw_output_failed();
}

}  // namespace

void find_picture(const FindOptions& options, std::ostream& out) {
    const GridReading reading = pictures_in(options.file);
    // The graph of all runs does not depend on the picture: it is made while
    // the picture is searched for.
    AllRuns all_runs(graph_of_all_runs, !options.run);
    // A run given by its number is told with its time of day.
    StartTimes times(start_times_of_runs,
                     options.run && std::holds_alternative<RunNumber>(*options.run));
    const std::size_t count = reading.pictures.size();
    const std::string file = in_quotes(options.file.string());
    const PictureSearches searches = search_pictures(reading.pictures);
    std::size_t answered = 0;
    // Pictures alike get the answer of the first of them.
    std::vector<Answer> answers;
    for (std::size_t i = 0; i < searches.alike.size(); ++i) {
        const FoundPicture& found = reading.pictures[i];
        const std::string picture = count == 1 ? "the picture in " + file : "this picture";
        if (count > 1) {
            const PixelArea& a = found.area;
            put(out, std::string(i == 0 ? "" : "\n") + "picture " + std::to_string(i + 1) + " of " +
                         std::to_string(count) + " in the image, its boxes at x " +
                         std::to_string(a.left) + " to " + std::to_string(a.right) + ", y " +
                         std::to_string(a.top) + " to " + std::to_string(a.bottom) + ":\n");
        }
        const std::vector<std::uint32_t>& states = searches.states[searches.alike[i]];
        if (searches.alike[i] == answers.size()) {
            Answer answer;
            if (states.empty()) {
                answer.not_found = "no random state draws " + picture +
                                   ": it has been changed, or is not mapgen's";
            } else if (options.run) {
                answer = answer_of_run(options, states, picture, all_runs, times);
            } else {
                times.get();  // while the graph is being made
                answer = answer_of_all_runs(all_runs.get(), states, picture, options, times);
            }
            answers.push_back(std::move(answer));
        }
        const Answer& answer = answers[searches.alike[i]];
        put(out, answer.lines);
        if (answer.not_found.empty()) {
            ++answered;
        } else if (count == 1) {
            throw NotFound(answer.not_found);
        } else {
            put(out, answer.not_found + '\n');
        }
    }
    if (searches.unsearched > 0) {
        put(out, "\nand " + std::to_string(searches.unsearched) + " more of the " +
                     std::to_string(count) +
                     " pictures in the image, not searched: that would take too long; crop the "
                     "image to the pictures you want\n");
    }
    if (answered == 0) {
        const std::string searched = searches.unsearched == 0
                                         ? std::to_string(count)
                                         : "first " + std::to_string(searches.alike.size()) +
                                               " of the " + std::to_string(count);
        throw NotFound("none of the " + searched + " pictures in " + file + " is shown by " +
                       (options.run ? "the run asked for" : "any run"));
    }
}

}  // namespace mapgen
