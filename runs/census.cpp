/*
 * Sums up a run graph in a few figures and prints them. Taking the census asks the graph, for each
 * run, how many pictures come before its loop, and keeps the largest and a running total for the
 * mean.
 */
#include "runs/census.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace mapgen {

Census take_census(const RunGraph& graph) {
    Census census;
    census.runs = graph.run_count();
    census.pictures = graph.state_count();
    census.loop_lengths = graph.loop_lengths();
    double total = 0;
    for (std::uint32_t run = 0; run < graph.run_count(); ++run) {
        const std::uint32_t before = graph.pictures_before_loop(run);
        census.most_before_loop = std::max(census.most_before_loop, before);
        total += before;
    }
    // With no runs the mean stays 0 instead of dividing by zero.
    if (census.runs > 0) census.mean_before_loop = total / static_cast<double>(census.runs);
    return census;
}

void print_census(const Census& census, std::ostream& out) {
    out << "runs: " << census.runs << '\n';
    out << "different pictures: " << census.pictures << '\n';
    out << "loops: " << census.loop_lengths.size() << '\n';
    for (const std::uint32_t length : census.loop_lengths) {
        out << "loop length: " << length << '\n';
    }
    out << "most pictures before the loop: " << census.most_before_loop << '\n';
    // One decimal place: a mean of 12.34 prints as 12.3.
    out << "mean pictures before the loop: " << std::fixed << std::setprecision(1)
        << census.mean_before_loop << '\n';
}

}  // namespace mapgen
