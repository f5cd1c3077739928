#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "runs/run_graph.h"

namespace mapgen {

// What the runs of a graph can show.
struct Census {
    std::size_t runs = 0;
    std::size_t pictures = 0;  // different states that start a picture
    std::vector<std::uint32_t> loop_lengths;
    // Pictures a run shows before its first on its loop.
    std::uint32_t most_before_loop = 0;
    double mean_before_loop = 0;
};

Census take_census(const RunGraph& graph);

// As name: value lines.
void print_census(const Census& census, std::ostream& out);

}  // namespace mapgen
