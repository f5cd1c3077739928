#pragma once

#include <cstddef>

#include "map/checked_array.h"
#include "map/map_numbers.h"

namespace mapgen {

class RunTime;
class Screen;

inline constexpr std::size_t CELL_COUNT = 2600;
using CellMap = CheckedArray<CELL_COUNT>;

// The strip of a band lies between these two offsets within a row.
struct BandEdges {
    float left_edge = 0;
    float right_edge = 0;
};

// Everything the map program keeps: the colour code of every cell and its
// fourteen variables. All zero at the start of every cycle.
struct ProgramState {
    CellMap cell_map;
    BandEdges band_edges[BAND_COUNT];
    float row_start = 0;
    float edge_move = 0;
    // The cell being set while generating; the left x of the box while drawing.
    float cell_index = 0;
    float terrain_roll = 0;
    float box_y = 0;
    float draw_counter = 0;
};

// Builds random map pictures for ever: generate into cell_map, draw it,
// wait for a key, start again from the continuing random sequence.
class MapProgram {
  public:
    MapProgram(Screen& screen, RunTime& run_time) : screen_(screen), run_time_(run_time) {}

    [[noreturn]] void run_program();
    void map_cycle();
    void reset_state();
    void generate_map();
    void generate_band(const BandBounds& band, BandEdges& edges);
    void draw_map();

    const ProgramState& state() const { return state_; }
    // Lets tests hand-make a cell_map or variables.
    ProgramState& state() { return state_; }

  private:
    // The generator's steps, in the order map/draw_walk.h gives them.
    class GeneratorWalker;

    // One random_unit scaled to 0..n-1.
    float draw_below(int n);

    Screen& screen_;
    RunTime& run_time_;
    ProgramState state_;
};

}  // namespace mapgen
