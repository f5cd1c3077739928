/*
 * Puts the answer about one picture into the words find_picture prints. answer_text picks the
 * branch by which alternative the answer holds: every run, or the run that was asked for. Each
 * branch gathers its lines in a string stream, handing the sentences both share to the same small
 * helpers. The result has two parts: lines, which end in their own newlines, and not_found, which
 * has none because the caller ends it or throws it. Both are filled when the run asked for fails
 * but other runs show the picture.
 */
#include "render/find_answer_text.h"

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "text/time_of_day.h"

namespace mapgen {

namespace {

// Above FEW_STATES only the count is told, with its own verb, so the text stays one short phrase
// inside the parentheses its callers put round it.
std::string states_named(const std::vector<std::uint32_t>& states) {
    if (states.size() > FEW_STATES) return std::to_string(states.size()) + " random states draw it";
    std::string text = states.size() == 1 ? "random state " : "random states ";
    for (std::size_t i = 0; i < states.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(states[i]);
    }
    return text;
}

std::string times_listed(const std::vector<std::int64_t>& times) {
    std::string text;
    for (const std::int64_t ms : times) text += (text.empty() ? "" : ", ") + time_of_day_text(ms);
    return text;
}

// The count includes the first start, so one is taken off: a count of 3 reads "and at 2 other
// times of day".
std::string start_times(const RunStarts& starts) {
    std::string text = "that run starts at " + time_of_day_text(starts.first);
    if (starts.count > 1) {
        text += " and at " + std::to_string(starts.count - 1) + " other times of day";
    }
    return text;
}

// The times that start the run, so that a user knows the one they started
// it at: every one, or those nearest now.
std::string times_line(const RunStarts& starts, const FindQuestion& question) {
    // With nothing listed there is no line, not even a newline, so callers can append the result
    // unconditionally.
    if (starts.listed.empty()) return "";
    // The full list does not depend on the clock. The other wording reads now_ms_of_day, which
    // main's run() sets before it calls find_picture.
    if (question.all) return "it starts at " + times_listed(starts.listed) + "\n";
    // --all goes with no run asked for.
    return "nearest now (" + time_of_day_text(question.now_ms_of_day) + "), it starts at " +
           times_listed(starts.listed) + (question.run ? "" : " (--all lists every time)") + "\n";
}

void tell_earliest(const PlaceAndStarts& earliest, const FindQuestion& question,
                   std::ostream& out) {
    out << run_place(earliest.place.run, earliest.place.first) << " draws it first of all runs; "
        << start_times(earliest.starts) << '\n'
        << times_line(earliest.starts, question);
}

void tell_every(const std::vector<RunShowing>& every, std::ostream& out) {
    for (const RunShowing& s : every) out << run_place(s.run, s.first) << '\n';
}

void tell_state(const StateInRuns& state, std::size_t run_count, const FindQuestion& question,
                std::ostream& out) {
    tell_earliest(state.earliest, question, out);
    out << "shown by " << state.runs_showing << " of the " << run_count << " runs";
    // An unset loop_length means that the state lies before the loop, so a run passes it once and
    // there is no period to tell.
    if (state.loop_length) {
        out << ", each again every " << *state.loop_length << " pictures: it lies on the loop "
            << (state.loop_shared ? "that every run enters" : "these runs enter") << '\n';
    } else {
        out << (state.runs_showing == 1 ? ", once: it comes before the loop the run enters\n"
                                        : ", once each: it comes before the loop they enter\n");
    }
    out << "random state " << state.state << " starts the picture's cycle\n";
    tell_every(state.every, out);
}

// Many states draw what the picture shows, as when it has little land.
void tell_summary(const StatesSummary& summary, std::size_t run_count, const FindQuestion& question,
                  std::ostream& out) {
    tell_earliest(summary.earliest, question, out);
    out << "shown by " << summary.runs_showing << " of the " << run_count << " runs\n";
    out << summary.states << " random states draw what it shows, " << summary.states_in_runs
        << " of them in some run: its boxes leave the rest open\n";
    tell_every(summary.every, out);
}

AnswerText all_runs_text(const AllRunsAnswer& answer, const FindQuestion& question,
                         const std::string& picture) {
    std::ostringstream out;
    if (const auto* summary = std::get_if<StatesSummary>(&answer.shown)) {
        tell_summary(*summary, answer.run_count, question, out);
        return {out.str(), ""};
    }
    const auto& each = std::get<std::vector<StateInRuns>>(answer.shown);
    // Here the unshown states go into the reason. When some state is shown, they follow as lines
    // of their own below and the reason stays empty, which find_picture counts as answered.
    if (each.empty())
        return {"", "no run shows " + picture + " (" + states_named(answer.unshown) + ")"};
    for (const StateInRuns& state : each) tell_state(state, answer.run_count, question, out);
    for (const std::uint32_t state : answer.unshown) {
        out << "random state " << state << " draws it too, but no run shows it\n";
    }
    return {out.str(), ""};
}

// The sign is told by the last word alone: 1050 gives "1.05 s later" and -1050 gives "1.05 s
// earlier".
std::string seconds_apart(std::int64_t ms) {
    std::string text = std::to_string(std::abs(ms) / 1000);
    if (const std::int64_t rest = std::abs(ms) % 1000; rest != 0) {
        // Adding 1000 keeps the leading zeros: a rest of 50 becomes "1050", then "050", then "05"
        // once the end zeros go. As the rest is not 0, a digit other than 0 stops the loop before
        // the string is empty.
        std::string digits = std::to_string(1000 + rest).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text + (ms > 0 ? " s later" : " s earlier");
}

void tell_place(const PlaceInRun& shown, const FindQuestion& question, std::ostream& out) {
    out << run_place(shown.place.run, shown.place.first) << " draws it: picture "
        << shown.place.first << " of the run";
    if (const auto* nearest = std::get_if<TimeApart>(&shown.start)) {
        out << ", which starts at " << time_of_day_text(nearest->ms);
        // An offset of 0 is left out, since seconds_apart would call it "0 s earlier".
        if (nearest->offset_ms != 0) out << ", " << seconds_apart(nearest->offset_ms);
        out << '\n';
    } else {
        const RunStarts& starts = std::get<RunStarts>(shown.start);
        out << "; " << start_times(starts) << '\n' << times_line(starts, question);
    }
    if (shown.loop_length) {
        out << "again every " << *shown.loop_length
            << " pictures: the picture lies on the run's loop\n";
    } else {
        out << "only once: the picture comes before the run's loop\n";
    }
    out << "random state " << shown.state << " starts the picture's cycle\n";
}

std::string other_runs(const RunAnswer& answer) {
    std::ostringstream out;
    for (const OtherRun& other : answer.others) {
        out << run_place(other.place.run, other.place.first) << " draws it";
        if (other.start) {
            out << ": the run that starts at " << time_of_day_text(other.start->ms) << ", "
                << seconds_apart(other.start->offset_ms);
        }
        out << '\n';
    }
    // The list may be shorter than the number of runs that show the picture: 10 listed of 25 gives
    // "and 15 more runs". Comparing first keeps the subtraction from going below zero.
    if (answer.others.size() < answer.others_showing)
        out << "and " << answer.others_showing - answer.others.size()
            << " more runs show it (--find with --all alone lists every one)\n";
    return out.str();
}

// One start time can stand for several runs, as the clock may be read a little late. Each is then
// named by its number, "the runs --state 12 and --state 13", and the lateness allowed is added
// after the time.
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

AnswerText run_text(const RunAnswer& answer, const FindQuestion& question,
                    const std::string& picture) {
    std::ostringstream out;
    for (const PlaceInRun& shown : answer.shown) tell_place(shown, question, out);
    // One run shown is enough: the other runs and the unshown states are then not mentioned.
    if (!answer.shown.empty()) return {out.str(), ""};
    // question.run must be set here, as it is dereferenced unchecked; a RunAnswer belongs to a
    // question that names a run.
    const RunStart& start = *question.run;
    const std::string never = run_asked(start, answer.asked) +
                              (answer.asked.size() == 1 ? " never shows " : " never show ") +
                              picture;
    if (answer.others_showing == 0)
        return {"", never + ", nor does any other run (" + states_named(answer.unshown) + ")"};
    // find_picture prints these lines before it throws or prints the reason, so "listed" refers to
    // text already put out. The order named is the one answer.others comes in; nothing here sorts
    // it.
    return {other_runs(answer),
            never + "; the runs that do are listed" +
                (std::holds_alternative<StartTime>(start) ? ", the nearest in time first"
                                                          : ", the earliest places first")};
}

}  // namespace

AnswerText answer_text(const FindAnswer& answer, const FindQuestion& question,
                       const std::string& picture) {
    if (const auto* all = std::get_if<AllRunsAnswer>(&answer))
        return all_runs_text(*all, question, picture);
    return run_text(std::get<RunAnswer>(answer), question, picture);
}

}  // namespace mapgen
