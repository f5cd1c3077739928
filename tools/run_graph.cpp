/*
 * Joins the paths of many runs through the random states into one graph, in which each state has a
 * single next one. The constructor walks from each first state until it meets a state already
 * seen, then settles the new nodes: their loop, their distance to it and the place where they
 * enter it. The queries work from these nodes alone and never call step again. Picture numbers
 * count from 1.
 */
#include "tools/run_graph.h"

#include <deque>

namespace mapgen {

namespace {

constexpr std::size_t STATE_COUNT = std::size_t{1} << 24;

}  // namespace

RunGraph::RunGraph(std::span<const std::uint32_t> first_states, const Step& step)
    : first_states_(first_states.begin(), first_states.end()), node_index_(STATE_COUNT, NONE) {
    for (const std::uint32_t state : first_states_) walk(state, step);
}

void RunGraph::walk(std::uint32_t state, const Step& step) {
    const auto first = static_cast<std::uint32_t>(states_.size());
    // A known state ends the walk, so shared paths are stored once and a repeated first state adds
    // nothing.
    while (node_of(state) == NONE) {
        node_index_[state] = static_cast<std::uint32_t>(states_.size());
        states_.push_back({state, NONE, NONE, 0, 0});
        state = step(state);
        // An unseen next state gets the index that the next round will give it. The current state
        // is indexed already, so one that steps to itself is found.
        states_.back().next =
            node_of(state) == NONE ? static_cast<std::uint32_t>(states_.size()) : node_of(state);
    }
    if (first < states_.size()) settle(first, node_of(state));
}

void RunGraph::settle(std::uint32_t first, std::uint32_t end_node) {
    auto last = static_cast<std::uint32_t>(states_.size());
    // States 5, 7, 9, 7 make nodes 0, 1, 2 with end_node 1: a loop of length 2 with positions 0
    // and 1, and node 0 at depth 1, entering at 0.
    if (end_node >= first) {
        // The walk came back to itself: a new loop, from end_node on.
        const auto loop = static_cast<std::uint32_t>(loops_.size());
        loops_.push_back({last - end_node});
        for (std::uint32_t n = end_node; n < last; ++n) {
            states_[n].loop = loop;
            states_[n].entry_position = n - end_node;
        }
        last = end_node;
    }
    // Backwards, because each node copies from its next one, which must be settled already.
    for (std::uint32_t n = last; n-- > first;) {
        const Node& next = states_[states_[n].next];
        states_[n].loop = next.loop;
        states_[n].depth = next.depth + 1;
        states_[n].entry_position = next.entry_position;
    }
}

std::vector<std::uint32_t> RunGraph::loop_lengths() const {
    std::vector<std::uint32_t> lengths;
    for (const Loop& loop : loops_) lengths.push_back(loop.length);
    return lengths;
}

std::uint32_t RunGraph::pictures_before_loop(std::uint32_t run) const {
    return states_[node_of(first_states_[run])].depth;
}

std::optional<std::uint32_t> RunGraph::loop_length_at(std::uint32_t state) const {
    const std::uint32_t node = node_of(state);
    if (node == NONE || states_[node].depth != 0) return std::nullopt;
    return loops_[states_[node].loop].length;
}

std::vector<RunShowing> RunGraph::runs_showing(std::uint32_t state) const {
    const std::uint32_t node = node_of(state);
    if (node == NONE) return {};
    const Node& target = states_[node];
    if (target.depth != 0) return runs_before_loop(node);
    // Every run that reaches this loop goes round it for ever.
    std::vector<RunShowing> showing;
    const std::uint32_t length = loops_[target.loop].length;
    for (std::uint32_t run = 0; run < first_states_.size(); ++run) {
        const Node& start = states_[node_of(first_states_[run])];
        if (start.loop != target.loop) continue;
        // Adding length keeps the unsigned difference from wrapping: from position 3 to 1 in a
        // loop of 5 is (1 + 5 - 3) % 5 = 3 steps.
        const std::uint32_t around =
            (target.entry_position + length - start.entry_position) % length;
        showing.push_back({run, start.depth + around + 1});
    }
    return showing;
}

// Before the loops the graph is a forest growing towards them: the runs
// that show a state start in the tree that ends in it.
std::vector<RunShowing> RunGraph::runs_before_loop(std::uint32_t node) const {
    // Groups the nodes by their next one: those leading to n stand in before from offsets[n] up
    // to, not including, offsets[n + 1]. Next nodes {1, 2, 1} give offsets {0, 0, 2, 3} and before
    // {0, 2, 1}.
    std::vector<std::uint32_t> offsets(states_.size() + 1, 0);
    for (const Node& n : states_) ++offsets[n.next + 1];
    for (std::size_t i = 1; i < offsets.size(); ++i) offsets[i] += offsets[i - 1];
    std::vector<std::uint32_t> before(states_.size());
    std::vector<std::uint32_t> filled(offsets.begin(), offsets.end() - 1);
    for (std::uint32_t n = 0; n < states_.size(); ++n) before[filled[states_[n].next]++] = n;

    std::vector<std::uint32_t> steps(states_.size(), NONE);
    steps[node] = 0;
    // No check for visited nodes is needed: each node has one next and this one lies on no loop,
    // so the search meets none twice.
    std::deque<std::uint32_t> waiting{node};
    while (!waiting.empty()) {
        const std::uint32_t n = waiting.front();
        waiting.pop_front();
        for (std::uint32_t i = offsets[n]; i < offsets[n + 1]; ++i) {
            steps[before[i]] = steps[n] + 1;
            waiting.push_back(before[i]);
        }
    }
    std::vector<RunShowing> showing;
    for (std::uint32_t run = 0; run < first_states_.size(); ++run) {
        const std::uint32_t from = steps[node_of(first_states_[run])];
        if (from != NONE) showing.push_back({run, from + 1});
    }
    return showing;
}

}  // namespace mapgen
