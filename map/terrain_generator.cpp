#include <cmath>

#include "interfaces/run_time.h"
#include "map/map_numbers.h"
#include "map/map_program.h"

namespace mapgen {

float MapProgram::draw_below(int n) {
    return static_cast<float>(std::floor(static_cast<double>(run_time_.random_unit()) * n));
}

void MapProgram::generate_map() {
    for (int band = 0; band < BAND_COUNT; ++band) {
        generate_band(BANDS[static_cast<std::size_t>(band)], state_.band_edges[band]);
        run_time_.between_steps();
    }
}

void MapProgram::generate_band(const BandBounds& band, BandEdges& edges) {
    ProgramState& s = state_;
    const StepChecks steps(run_time_);
    edges.left_edge = draw_below(LEFT_EDGE_CHOICES);
    steps.between_steps();
    edges.right_edge = edges.left_edge + draw_below(WIDTH_CHOICES);
    steps.between_steps();
    s.row_start = band.band_start;
    steps.between_steps();
    do {
        s.edge_move = draw_below(EDGE_MOVE_CHOICES);
        steps.between_steps();
        // The edges are unbounded: they may leave the row, and cross.
        const EdgeShift shift = EDGE_MOVES[static_cast<std::size_t>(s.edge_move)];
        edges.left_edge += static_cast<float>(shift.left);
        edges.right_edge += static_cast<float>(shift.right);
        steps.between_steps();

        const double last = static_cast<double>(s.row_start) + (ROW_SPAN - 1);
        for (double counter = s.row_start; counter <= last; counter += 1) {
            s.cell_index = static_cast<float>(counter);
            steps.between_steps();
            const float offset = s.cell_index - s.row_start;
            if (offset > edges.left_edge && offset < edges.right_edge) {
                s.terrain_roll = draw_below(ROLL_CHOICES) + 1;
                steps.between_steps();
            }
            if (offset < edges.left_edge || offset > edges.right_edge) {
                s.terrain_roll = 0;
                steps.between_steps();
            }
            // On an edge the roll of the cell before carries over.
            s.cell_map.set(s.cell_index, colour_of_roll(s.terrain_roll), run_time_);
            steps.between_steps();
        }

        s.row_start += static_cast<float>(ROW_STRIDE);
        steps.between_steps();
    } while (s.row_start <= band.band_limit);
}

}  // namespace mapgen
