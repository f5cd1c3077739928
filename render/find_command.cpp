#include "render/find_command.h"

#include <algorithm>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "find/cycle_draws.h"
#include "find/picture_grid.h"
#include "find/run_graph.h"
#include "find/state_search.h"
#include "render/png_reading.h"

namespace mapgen {

namespace {

// The image is let go before the runs' graph is made, which needs the memory.
VisibleBoxes boxes_in(const std::filesystem::path& file) {
    const std::optional<VisibleBoxes> boxes = find_visible_boxes(read_png_as_rgb(file));
    if (!boxes) {
        throw NotFound("'" + file.string() +
                       "' shows no finished picture of mapgen: no grid of 49 by 48 boxes of "
                       "land and sea");
    }
    return *boxes;
}

std::string states_text(const std::vector<std::uint32_t>& states) {
    std::string text;
    for (const std::uint32_t state : states) {
        text += (text.empty() ? "" : ", ") + std::to_string(state);
    }
    return text;
}

// Each state's showings; NotFound, with `nobody` as its line, if none has any.
std::vector<std::vector<RunShowing>> showings_of(const RunGraph& runs,
                                                 const std::vector<std::uint32_t>& states,
                                                 const std::string& nobody) {
    std::vector<std::vector<RunShowing>> showings;
    bool any = false;
    for (const std::uint32_t state : states) {
        showings.push_back(runs.runs_showing(state));
        any = any || !showings.back().empty();
    }
    if (!any) throw NotFound(nobody + " (random state " + states_text(states) + ")");
    return showings;
}

void tell_run(const RunGraph& run, std::uint32_t number, std::uint32_t state,
              const std::vector<RunShowing>& showing, std::ostream& out) {
    out << "random state " << state << " starts the picture's cycle\n";
    if (showing.empty()) {
        out << "the run never shows it\n";
        return;
    }
    out << run_place(number, showing.front().first) << '\n';
    if (const auto period = run.loop_length_at(state)) {
        out << "again every " << *period << " pictures: the picture lies on the run's loop\n";
    } else {
        out << "only once: the picture comes before the run's loop\n";
    }
}

void tell_all(const RunGraph& runs, std::uint32_t state, const std::vector<RunShowing>& showing,
              bool all, std::ostream& out) {
    out << "random state " << state << " starts the picture's cycle\n";
    if (showing.empty()) {
        out << "shown by none of the " << runs.run_count() << " runs\n";
        return;
    }
    const auto earliest = std::min_element(
        showing.begin(), showing.end(),
        [](const RunShowing& a, const RunShowing& b) { return a.first < b.first; });
    out << "earliest: " << run_place(earliest->run, earliest->first) << '\n';
    out << "shown by " << showing.size() << " of the " << runs.run_count() << " runs";
    if (const auto period = runs.loop_length_at(state)) {
        const bool shared = runs.loop_lengths().size() == 1;
        out << ", each again every " << *period << " pictures: it lies on the loop "
            << (shared ? "that every run enters" : "these runs enter") << '\n';
    } else {
        out << (showing.size() == 1 ? ", once: it comes before the loop the run enters\n"
                                    : ", once each: it comes before the loop they enter\n");
    }
    if (all) {
        for (const RunShowing& s : showing) out << run_place(s.run, s.first) << '\n';
    }
}

}  // namespace

void find_picture(const FindOptions& options, std::ostream& out) {
    const VisibleBoxes boxes = boxes_in(options.file);
    // The graph of all runs does not depend on the picture: it is made while
    // the picture is searched for.
    std::future<RunGraph> all_runs;
    if (!options.run) all_runs = std::async(std::launch::async, graph_of_all_runs);
    const std::vector<std::uint32_t> states = states_drawing(boxes);
    if (states.empty()) {
        throw NotFound("no random state draws the picture in '" + options.file.string() +
                       "': it has been changed, or is not mapgen's");
    }
    if (options.run) {
        const std::uint32_t first_state = start_random_state(*options.run);
        const std::uint32_t number = run_number(first_state);
        const RunGraph run(std::vector<std::uint32_t>{first_state}, next_cycle_states);
        const auto showings = showings_of(
            run, states, "the run --state " + std::to_string(number) + " never shows this picture");
        for (std::size_t i = 0; i < states.size(); ++i) {
            tell_run(run, number, states[i], showings[i], out);
        }
        return;
    }
    const RunGraph runs = all_runs.get();
    const auto showings = showings_of(runs, states, "no run shows this picture");
    for (std::size_t i = 0; i < states.size(); ++i) {
        tell_all(runs, states[i], showings[i], options.all, out);
    }
}

}  // namespace mapgen
