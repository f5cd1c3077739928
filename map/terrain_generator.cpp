#include <cmath>

#include "interfaces/palette.h"
#include "interfaces/run_time.h"
#include "map/map_program.h"

namespace mapgen {

namespace {

constexpr float ROW_STRIDE = 48;
constexpr float ROW_SPAN = 49;

constexpr BandBounds BANDS[BAND_COUNT] = {
    {1, 600},
    {500, 1200},
    {1100, 1800},
    {1700, 2400},
};

enum EdgeMove { LEFT_OUT = 0, LEFT_IN = 1, RIGHT_IN = 2, RIGHT_OUT = 3 };

float colour_of(float terrain_roll) {
    if (terrain_roll == 0) return COLOR_BLUE;
    if (terrain_roll < 24) return COLOR_GREEN;
    if (terrain_roll == 24) return COLOR_YELLOW;
    return COLOR_BROWN;
}

}  // namespace

float MapProgram::draw_below(int n) {
    return static_cast<float>(std::floor(static_cast<double>(run_time_.random_unit()) * n));
}

void MapProgram::generate_map() {
    for (int band = 0; band < BAND_COUNT; ++band) {
        generate_band(BANDS[band], state_.band_edges[band]);
        run_time_.between_steps();
    }
}

void MapProgram::generate_band(const BandBounds& band, BandEdges& edges) {
    ProgramState& s = state_;
    const StepChecks steps(run_time_);
    edges.left_edge = draw_below(48);
    steps.between_steps();
    edges.right_edge = edges.left_edge + draw_below(10);
    steps.between_steps();
    s.row_start = band.band_start;
    steps.between_steps();
    do {
        s.edge_move = draw_below(4);
        steps.between_steps();
        switch (static_cast<int>(s.edge_move)) {
            case LEFT_OUT:
                edges.left_edge -= 3;
                break;
            case LEFT_IN:
                edges.left_edge += 4;
                break;
            case RIGHT_IN:
                edges.right_edge -= 3;
                break;
            case RIGHT_OUT:
                edges.right_edge += 4;
                break;
        }
        steps.between_steps();

        const double last = static_cast<double>(s.row_start) + (ROW_SPAN - 1);
        for (double counter = s.row_start; counter <= last; counter += 1) {
            s.cell_index = static_cast<float>(counter);
            steps.between_steps();
            const float offset = s.cell_index - s.row_start;
            if (offset > edges.left_edge && offset < edges.right_edge) {
                s.terrain_roll = draw_below(30) + 1;
                steps.between_steps();
            }
            if (offset < edges.left_edge || offset > edges.right_edge) {
                s.terrain_roll = 0;
                steps.between_steps();
            }
            // On an edge the roll of the cell before carries over.
            s.cell_map.set(s.cell_index, colour_of(s.terrain_roll), run_time_);
            steps.between_steps();
        }

        s.row_start += ROW_STRIDE;
        steps.between_steps();
    } while (s.row_start <= band.band_limit);
}

}  // namespace mapgen
