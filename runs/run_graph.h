#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "runs/state_index.h"

namespace mapgen {

// Where a run shows a picture first: its picture number K, counted from 1.
struct RunShowing {
    std::uint32_t run;
    std::uint32_t first;
    bool operator==(const RunShowing&) const = default;
};

// Every picture a set of runs can show, as the random states that start
// their cycles, and where each run goes: each picture's state decides the
// next, so the runs walk a graph in which every walk ends in a loop.
class RunGraph {
  public:
    // Moves each state on to the state that starts the next picture.
    using Steps = std::function<void(std::span<std::uint32_t>)>;

    // Run r starts its first picture from first_states[r].
    RunGraph(std::span<const std::uint32_t> first_states, const Steps& steps);

    std::size_t run_count() const { return first_states_.size(); }
    // How many different states start a picture of some run.
    std::size_t state_count() const { return nodes_.size(); }
    std::vector<std::uint32_t> loop_lengths() const;
    // How many pictures run r shows before its first picture on its loop.
    std::uint32_t pictures_before_loop(std::uint32_t run) const;

    // The length of the loop the state lies on; nothing for a state before
    // the loops or one no run shows.
    std::optional<std::uint32_t> loop_length_at(std::uint32_t state) const;
    // Each run that shows the state, in run order, with where it does first.
    std::vector<RunShowing> runs_showing(std::uint32_t state) const;

  private:
    static constexpr std::uint32_t NONE = StateIndex::NONE;
    static constexpr std::size_t WALKS_AT_ONCE = 8;

    struct Node {
        std::uint32_t state;
        std::uint32_t next;
        std::uint32_t loop;            // the loop its walk ends in; NONE until settled
        std::uint32_t depth;           // steps to that loop, 0 on it
        std::uint32_t entry_position;  // where on the loop the walk enters it
    };
    struct Loop {
        std::uint32_t length;
    };

    std::uint32_t node_of(std::uint32_t state) const { return node_index_.find(state); }
    std::uint32_t add_node(std::uint32_t state);
    void walk_all(const Steps& steps);
    // Finds the loops, and each node's way to its loop.
    void settle_all();
    std::vector<RunShowing> runs_before_loop(std::uint32_t node) const;

    std::vector<std::uint32_t> first_states_;
    StateIndex node_index_;
    std::vector<Node> nodes_;
    std::vector<Loop> loops_;
};

// The graph of all runs, --state 0 to 65535 in run order.
RunGraph graph_of_all_runs();

}  // namespace mapgen
