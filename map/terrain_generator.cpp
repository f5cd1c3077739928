/*
 * Fills cell_map in bands of rows, each row a strip of random land between two edges with sea on
 * both sides. The walker offers the single steps, and walk_bands or walk_band calls them. The
 * steps share row_start, the two edges and the last roll through the program state. Bands overlap,
 * so a cell set twice keeps the later colour.
 */
#include <cmath>

#include "interfaces/run_time.h"
#include "map/draw_walk.h"
#include "map/map_numbers.h"
#include "map/map_program.h"

namespace mapgen {

// A unit value below 1 can't reach n: 0.5 of 48 gives 24, and the largest gives 47.
float MapProgram::draw_below(int n) {
    return static_cast<float>(std::floor(static_cast<double>(run_time_.random_unit()) * n));
}

// A band must be taken before any other step, since both pointers start null, and strip must run
// before cells or next_row because it sets row_start. The band and edges are borrowed and must
// outlive the walk.
class MapProgram::GeneratorWalker {
  public:
    explicit GeneratorWalker(MapProgram& program)
        : program_(program), state_(program.state_), steps_(program.run_time_) {}

    // The band walked next, and where its edges go.
    void take_band(const BandBounds& band, BandEdges& edges) {
        band_ = &band;
        edges_ = &edges;
    }
    void start_band(std::size_t band) { take_band(BANDS[band], state_.band_edges[band]); }
    void end_band() { program_.run_time_.between_steps(); }

    void strip() {
        edges_->left_edge = program_.draw_below(LEFT_EDGE_CHOICES);
        steps_.between_steps();
        // The width is 0 to 9, so the edges start uncrossed, but a left edge of 47 can put the
        // right one at 56, beyond the row's last offset of 48.
        edges_->right_edge = edges_->left_edge + program_.draw_below(WIDTH_CHOICES);
        steps_.between_steps();
        state_.row_start = band_->band_start;
        steps_.between_steps();
    }

    // One draw moves one edge: a 2 turns edges 20 and 22 into 20 and 19.
    void edge_move() {
        state_.edge_move = program_.draw_below(EDGE_MOVE_CHOICES);
        steps_.between_steps();
        // The edges are unbounded: they may leave the row, and cross.
        const EdgeShift shift = EDGE_MOVES[static_cast<std::size_t>(state_.edge_move)];
        edges_->left_edge += static_cast<float>(shift.left);
        edges_->right_edge += static_cast<float>(shift.right);
        steps_.between_steps();
    }

    bool cells() {
        // Locals, not members: the run time's calls could change what a
        // member reached through `this` holds, so the loop would reload it.
        ProgramState& s = state_;
        const BandEdges& edges = *edges_;
        const StepChecks steps = steps_;
        MapProgram& program = program_;
        // The end is included: a row starting at 1 sets cells 1 to 49, and the next starts by
        // setting 49 again.
        const double last = static_cast<double>(s.row_start) + (ROW_SPAN - 1);
        for (double counter = s.row_start; counter <= last; counter += 1) {
            s.cell_index = static_cast<float>(counter);
            steps.between_steps();
            const float offset = s.cell_index - s.row_start;
            // With edges 10 and 13, offsets 11 and 12 roll land, 10 repeats the sea before it and
            // 13 repeats the roll of 12. Crossed edges leave the whole row sea.
            if (offset > edges.left_edge && offset < edges.right_edge) {
                // Adding 1 keeps 0 free to mean sea.
                s.terrain_roll = program.draw_below(ROLL_CHOICES) + 1;
                steps.between_steps();
            }
            if (offset < edges.left_edge || offset > edges.right_edge) {
                s.terrain_roll = 0;
                steps.between_steps();
            }
            // On an edge the roll of the cell before carries over.
            s.cell_map.set(s.cell_index, colour_of_roll(s.terrain_roll), program.run_time_);
            steps.between_steps();
        }
        return true;
    }

    bool next_row() {
        // Advances even when the band is over: the first band's last row starts at 577, then 625
        // passes the limit of 600 and ends it.
        state_.row_start += static_cast<float>(ROW_STRIDE);
        steps_.between_steps();
        return state_.row_start <= band_->band_limit;
    }

  private:
    MapProgram& program_;
    ProgramState& state_;
    const StepChecks steps_;
    const BandBounds* band_ = nullptr;
    BandEdges* edges_ = nullptr;
};

void MapProgram::generate_map() {
    GeneratorWalker walker(*this);
    walk_bands(walker);
}

void MapProgram::generate_band(const BandBounds& band, BandEdges& edges) {
    GeneratorWalker walker(*this);
    walker.take_band(band, edges);
    walk_band(walker);
}

}  // namespace mapgen
