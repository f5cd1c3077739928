/*
 * Draws the grid column by column, from the top down: each step outlines a white box, then floods
 * its inside with the colour code of the next cell. The cells are read in one running count, so
 * cell 50 is the top box of the second column.
 */
#include "interfaces/palette.h"
#include "interfaces/rounding.h"
#include "interfaces/run_time.h"
#include "interfaces/screen.h"
#include "map/map_numbers.h"
#include "map/map_program.h"

namespace mapgen {

namespace {

constexpr float PITCH = CELL_PITCH;
constexpr float LIMIT = GRID_LIMIT;

}  // namespace

void MapProgram::draw_map() {
    ProgramState& s = state_;
    const StepChecks steps(run_time_);
    screen_.clear_screen();
    steps.between_steps();
    for (double column = 0; column <= LIMIT; column += PITCH) {
        s.cell_index = static_cast<float>(column);
        steps.between_steps();
        for (double row = 0; row <= LIMIT; row += PITCH) {
            s.box_y = static_cast<float>(row);
            steps.between_steps();
            // Counted even when the box at y = 480 falls below the raster; skipping it would shift
            // the later columns.
            s.draw_counter += 1;
            steps.between_steps();
            screen_.draw_box(s.cell_index, s.box_y, s.cell_index + PITCH, s.box_y + PITCH,
                             COLOR_WHITE);
            steps.between_steps();
            const float code = s.cell_map.get(s.draw_counter, run_time_);
            // Starts one pixel inside the corner; the white outline must already be there to hold
            // the fill.
            screen_.boundary_fill(s.cell_index + 1, s.box_y + 1, round_to_int(code), COLOR_WHITE);
            steps.between_steps();
        }
    }
}

}  // namespace mapgen
