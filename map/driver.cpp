/*
 * Seeds the random sequence once from the time of day, opens the screen, then repeats map cycles
 * without end. The sequence is held by the run time, outside the state zeroed after each picture,
 * so a new cycle carries on from the last draw.
 */
#include "interfaces/run_time.h"
#include "interfaces/screen.h"
#include "map/map_program.h"

namespace mapgen {

void MapProgram::run_program() {
    run_time_.seed_random(run_time_.seconds_since_midnight());
    run_time_.between_steps();
    screen_.open_screen();
    run_time_.between_steps();
    for (;;) {
        map_cycle();
        run_time_.between_steps();
    }
}

void MapProgram::map_cycle() {
    screen_.clear_screen();
    run_time_.between_steps();
    generate_map();
    run_time_.between_steps();
    draw_map();
    run_time_.between_steps();
    run_time_.wait_for_key();
    run_time_.between_steps();
    // Zeroing has to follow the key wait: HeadlessMap copies cell_map from inside it.
    reset_state();
    run_time_.between_steps();
}

void MapProgram::reset_state() {
    state_.cell_map.zero();
    run_time_.between_steps();
    for (BandEdges& edges : state_.band_edges) {
        edges = {};
        run_time_.between_steps();
    }
    state_.row_start = 0;
    state_.edge_move = 0;
    state_.cell_index = 0;
    state_.terrain_roll = 0;
    state_.box_y = 0;
    // draw_map counts up before it reads, so a leftover 2401 would start the next picture at cell
    // 2402.
    state_.draw_counter = 0;
    run_time_.between_steps();
}

}  // namespace mapgen
