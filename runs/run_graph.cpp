#include "runs/run_graph.h"

#include <algorithm>
#include <deque>

#include "runs/cycle_draws.h"
#include "runs/run_start.h"
#include "runtime/random_source.h"

namespace mapgen {

RunGraph::RunGraph(std::span<const std::uint32_t> first_states, const Steps& steps)
    : first_states_(first_states.begin(), first_states.end()) {
    walk_all(steps);
    settle_all();
}

std::uint32_t RunGraph::add_node(std::uint32_t state) {
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    node_index_.put(state, node);
    nodes_.push_back({state, NONE, NONE, 0, 0});
    return node;
}

// Several runs walk side by side, so that the steps of different walks,
// which do not wait for each other, are worked out together.
void RunGraph::walk_all(const Steps& steps) {
    std::vector<std::uint32_t> ends;  // the last node of each walk under way
    std::size_t next_run = 0;
    auto start_walks = [&] {
        while (ends.size() < WALKS_AT_ONCE && next_run < first_states_.size()) {
            const std::uint32_t state = first_states_[next_run++];
            if (node_of(state) == NONE) ends.push_back(add_node(state));
        }
    };
    std::vector<std::uint32_t> batch;
    for (start_walks(); !ends.empty(); start_walks()) {
        batch.clear();
        for (const std::uint32_t end : ends) batch.push_back(nodes_[end].state);
        steps(batch);
        std::vector<std::uint32_t> going_on;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // A state seen before ends the walk: from there on it is known.
            const bool seen = node_of(batch[i]) != NONE;
            const std::uint32_t next = seen ? node_of(batch[i]) : add_node(batch[i]);
            nodes_[ends[i]].next = next;
            if (!seen) going_on.push_back(next);
        }
        ends = std::move(going_on);
    }
}

// Follows each node not yet settled until a settled one, or round a loop
// found on the way, then settles the path back from there.
void RunGraph::settle_all() {
    constexpr std::uint32_t ON_PATH = NONE - 1;
    std::vector<std::uint32_t> path;
    for (std::uint32_t start = 0; start < nodes_.size(); ++start) {
        path.clear();
        std::uint32_t n = start;
        while (nodes_[n].loop == NONE) {
            nodes_[n].loop = ON_PATH;
            path.push_back(n);
            n = nodes_[n].next;
        }
        std::size_t settled = path.size();
        if (nodes_[n].loop == ON_PATH) {
            // The path came round to itself: a new loop, from n on.
            settled =
                static_cast<std::size_t>(std::find(path.begin(), path.end(), n) - path.begin());
            const auto loop = static_cast<std::uint32_t>(loops_.size());
            loops_.push_back({static_cast<std::uint32_t>(path.size() - settled)});
            for (std::size_t i = settled; i < path.size(); ++i) {
                nodes_[path[i]].loop = loop;
                nodes_[path[i]].entry_position = static_cast<std::uint32_t>(i - settled);
            }
        }
        while (settled-- > 0) {
            Node& node = nodes_[path[settled]];
            const Node& next = nodes_[node.next];
            node.loop = next.loop;
            node.depth = next.depth + 1;
            node.entry_position = next.entry_position;
        }
    }
}

std::vector<std::uint32_t> RunGraph::loop_lengths() const {
    std::vector<std::uint32_t> lengths;
    for (const Loop& loop : loops_) lengths.push_back(loop.length);
    return lengths;
}

std::uint32_t RunGraph::pictures_before_loop(std::uint32_t run) const {
    return nodes_[node_of(first_states_[run])].depth;
}

std::optional<std::uint32_t> RunGraph::loop_length_at(std::uint32_t state) const {
    const std::uint32_t node = node_of(state);
    if (node == NONE || nodes_[node].depth != 0) return std::nullopt;
    return loops_[nodes_[node].loop].length;
}

std::vector<RunShowing> RunGraph::runs_showing(std::uint32_t state) const {
    const std::uint32_t node = node_of(state);
    if (node == NONE) return {};
    const Node& target = nodes_[node];
    if (target.depth != 0) return runs_before_loop(node);
    // Every run that reaches this loop goes round it for ever.
    std::vector<RunShowing> showing;
    const std::uint32_t length = loops_[target.loop].length;
    for (std::uint32_t run = 0; run < first_states_.size(); ++run) {
        const Node& start = nodes_[node_of(first_states_[run])];
        if (start.loop != target.loop) continue;
        const std::uint32_t around =
            (target.entry_position + length - start.entry_position) % length;
        showing.push_back({run, start.depth + around + 1});
    }
    return showing;
}

// Before the loops the graph is a forest growing towards them: the runs
// that show a state start in the tree that ends in it.
std::vector<RunShowing> RunGraph::runs_before_loop(std::uint32_t node) const {
    std::vector<std::uint32_t> offsets(nodes_.size() + 1, 0);
    for (const Node& n : nodes_) ++offsets[n.next + 1];
    for (std::size_t i = 1; i < offsets.size(); ++i) offsets[i] += offsets[i - 1];
    std::vector<std::uint32_t> before(nodes_.size());
    std::vector<std::uint32_t> filled(offsets.begin(), offsets.end() - 1);
    for (std::uint32_t n = 0; n < nodes_.size(); ++n) before[filled[nodes_[n].next]++] = n;

    std::vector<std::uint32_t> steps(nodes_.size(), NONE);
    steps[node] = 0;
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

RunGraph graph_of_all_runs() {
    std::vector<std::uint32_t> first_states;
    for (std::uint32_t run = 0; run < RUN_COUNT; ++run) {
        first_states.push_back(start_random_state(RunNumber{run}));
    }
    return RunGraph(first_states, skip_cycles);
}

}  // namespace mapgen
