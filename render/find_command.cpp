#include "render/find_command.h"

#include <algorithm>
#include <future>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "find/picture_grid.h"
#include "find/picture_searches.h"
#include "png/png_reading.h"
#include "render/missing_picture.h"
#include "render/time_of_day.h"
#include "runs/cycle_draws.h"
#include "runs/run_graph.h"
#include "runs/run_times.h"
#include "text/quoted_name.h"

namespace mapgen {

namespace {

// Pictures drawn by more random states than this get one summary for all.
constexpr std::size_t FEW_STATES = 3;
// Runs named when the run asked for never shows the picture.
constexpr std::size_t OTHER_RUNS_NAMED = 10;
constexpr std::uint32_t NOT_SHOWN = ~0u;

// The image is let go before the runs' graph is made, which needs the memory.
GridReading pictures_in(const std::filesystem::path& file) {
    GridReading reading = read_pictures(read_png_as_rgb(file));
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

// The earlier place, of the lower run at the same number.
bool earlier(const RunShowing& a, const RunShowing& b) {
    return std::pair{a.first, a.run} < std::pair{b.first, b.run};
}

const RunShowing& earliest_of(const std::vector<RunShowing>& showing) {
    return *std::min_element(showing.begin(), showing.end(), earlier);
}

void tell_earliest(const RunShowing& earliest, StartTimes& times, std::ostream& out) {
    out << run_place(earliest.run, earliest.first) << " draws it first of all runs; "
        << run_start_times(times, earliest.run) << '\n';
}

// Where each run shows the picture first, whichever of its states; NOT_SHOWN
// for a run that never does.
std::vector<std::uint32_t> first_in_each_run(const RunGraph& runs,
                                             const std::vector<std::vector<RunShowing>>& showings) {
    std::vector<std::uint32_t> first(runs.run_count(), NOT_SHOWN);
    for (const auto& showing : showings) {
        for (const RunShowing& s : showing) first[s.run] = std::min(first[s.run], s.first);
    }
    return first;
}

// The runs that show it, in run order.
std::vector<RunShowing> runs_that_show(const std::vector<std::uint32_t>& first) {
    std::vector<RunShowing> showing;
    for (std::uint32_t run = 0; run < first.size(); ++run) {
        if (first[run] != NOT_SHOWN) showing.push_back({run, first[run]});
    }
    return showing;
}

void tell_state(const RunGraph& runs, std::uint32_t state, const std::vector<RunShowing>& showing,
                bool all, StartTimes& times, std::ostream& out) {
    tell_earliest(earliest_of(showing), times, out);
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
    if (all) {
        for (const RunShowing& s : showing) out << run_place(s.run, s.first) << '\n';
    }
}

// Many states draw what the picture shows, as when it has little land: one
// summary of the runs that show any of them.
void tell_summary(const RunGraph& runs, const std::vector<std::uint32_t>& states,
                  const std::vector<std::vector<RunShowing>>& showings, bool all, StartTimes& times,
                  std::ostream& out) {
    const std::vector<RunShowing> showing = runs_that_show(first_in_each_run(runs, showings));
    const auto in_runs =
        std::count_if(showings.begin(), showings.end(), [](const auto& s) { return !s.empty(); });
    tell_earliest(earliest_of(showing), times, out);
    out << "shown by " << showing.size() << " of the " << runs.run_count() << " runs\n";
    out << states.size() << " random states draw what it shows, " << in_runs
        << " of them in some run: its boxes leave the rest open\n";
    if (all) {
        for (const RunShowing& s : showing) out << run_place(s.run, s.first) << '\n';
    }
}

Answer answer_of_all_runs(const RunGraph& runs, const std::vector<std::uint32_t>& states,
                          const std::string& picture, bool all, StartTimes& times) {
    std::vector<std::vector<RunShowing>> showings;
    for (const std::uint32_t state : states) showings.push_back(runs.runs_showing(state));
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!showings[i].empty()) shown.push_back(i);
    }
    if (shown.empty()) return {"", "no run shows " + picture + " (" + states_named(states) + ")"};
    std::ostringstream out;
    if (states.size() > FEW_STATES) {
        tell_summary(runs, states, showings, all, times, out);
        return {out.str(), ""};
    }
    std::sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return earlier(earliest_of(showings[a]), earliest_of(showings[b]));
    });
    for (const std::size_t i : shown) tell_state(runs, states[i], showings[i], all, times, out);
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
std::string other_runs(const std::vector<std::uint32_t>& first, const RunStart& asked,
                       std::size_t& count) {
    count = static_cast<std::size_t>(
        std::count_if(first.begin(), first.end(), [](std::uint32_t f) { return f != NOT_SHOWN; }));
    std::ostringstream out;
    std::size_t named = 0;
    if (const auto* time = std::get_if<StartTime>(&asked)) {
        std::vector<bool> listed(first.size(), false);
        visit_times_from(time->ms_of_day, [&](std::uint32_t run, std::int64_t ms) {
            if (first[run] != NOT_SHOWN && !listed[run]) {
                listed[run] = true;
                out << run_place(run, first[run]) << " draws it: the run that starts at "
                    << time_of_day_text(ms) << ", " << seconds_apart(ms - time->ms_of_day) << '\n';
                ++named;
            }
            return named < OTHER_RUNS_NAMED && named < count;
        });
    } else {
        std::vector<RunShowing> showing = runs_that_show(first);
        std::sort(showing.begin(), showing.end(), earlier);
        for (; named < showing.size() && named < OTHER_RUNS_NAMED; ++named) {
            out << run_place(showing[named].run, showing[named].first) << " draws it\n";
        }
    }
    if (named < count)
        out << "and " << count - named
            << " more runs show it (--find with --all alone lists every one)\n";
    return out.str();
}

std::string run_asked(const RunStart& start, std::uint32_t number) {
    std::string text = "the run --state " + std::to_string(number);
    if (const auto* time = std::get_if<StartTime>(&start)) {
        text += " (--time " + time_of_day_text(time->ms_of_day) + ")";
    }
    return text;
}

Answer answer_of_run(const RunStart& start, const std::vector<std::uint32_t>& states,
                     const std::string& picture, AllRuns& all_runs, StartTimes& times) {
    const std::uint32_t first_state = start_random_state(start);
    const std::uint32_t number = run_number(first_state);
    const RunGraph run(std::vector<std::uint32_t>{first_state}, skip_cycles);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;  // where first, and the state
    for (const std::uint32_t state : states) {
        const std::vector<RunShowing> showing = run.runs_showing(state);
        if (!showing.empty()) shown.push_back({showing.front().first, state});
    }
    std::sort(shown.begin(), shown.end());
    std::ostringstream out;
    for (const auto& [first, state] : shown) {
        out << run_place(number, first) << " draws it: picture " << first << " of the run";
        if (const auto* time = std::get_if<StartTime>(&start)) {
            out << ", which starts at " << time_of_day_text(time->ms_of_day) << '\n';
        } else {
            out << "; " << run_start_times(times, number) << '\n';
        }
        if (const auto period = run.loop_length_at(state)) {
            out << "again every " << *period << " pictures: the picture lies on the run's loop\n";
        } else {
            out << "only once: the picture comes before the run's loop\n";
        }
        out << "random state " << state << " starts the picture's cycle\n";
    }
    if (!shown.empty()) return {out.str(), ""};

    const RunGraph& runs = all_runs.get();
    std::vector<std::vector<RunShowing>> showings;
    for (const std::uint32_t state : states) showings.push_back(runs.runs_showing(state));
    std::size_t count = 0;
    const std::string others = other_runs(first_in_each_run(runs, showings), start, count);
    const std::string never = run_asked(start, number) + " never shows " + picture;
    if (count == 0) return {"", never + ", nor does any other run (" + states_named(states) + ")"};
    return {others, never + "; the runs that do are listed" +
                        (std::holds_alternative<StartTime>(start) ? ", the nearest in time first"
                                                                  : ", the earliest places first")};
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
            out << (i == 0 ? "" : "\n") << "picture " << i + 1 << " of " << count
                << " in the image, its boxes at x " << a.left << " to " << a.right << ", y "
                << a.top << " to " << a.bottom << ":\n";
        }
        const std::vector<std::uint32_t>& states = searches.states[searches.alike[i]];
        if (searches.alike[i] == answers.size()) {
            Answer answer;
            if (states.empty()) {
                answer.not_found = "no random state draws " + picture +
                                   ": it has been changed, or is not mapgen's";
            } else if (options.run) {
                answer = answer_of_run(*options.run, states, picture, all_runs, times);
            } else {
                times.get();  // while the graph is being made
                answer = answer_of_all_runs(all_runs.get(), states, picture, options.all, times);
            }
            answers.push_back(std::move(answer));
        }
        const Answer& answer = answers[searches.alike[i]];
        out << answer.lines;
        if (answer.not_found.empty()) {
            ++answered;
        } else if (count == 1) {
            throw NotFound(answer.not_found);
        } else {
            out << answer.not_found << '\n';
        }
    }
    if (searches.unsearched > 0) {
        out << "\nand " << searches.unsearched << " more of the " << count
            << " pictures in the image, not searched: that would take too long; crop the image to "
               "the pictures you want\n";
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
