// The runs' graph against plain walks of the runs with the map program's
// own generator, and the draw-counting step against that generator.
#include "runs/run_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "headless/program_generator.h"
#include "runs/census.h"
#include "runs/cycle_draws.h"
#include "runs/run_start.h"

namespace mapgen {
namespace {

TEST(CycleDraws, RunsFirstStepsAndStatesAllOverAreTheGenerators) {
    ProgramGenerator generator;
    std::vector<std::uint32_t> states;
    for (std::uint32_t run = 0; run < RUN_COUNT; run += 4) states.push_back(run << 8);
    // Odd steps through all 2^24 states, low bits included.
    for (std::uint32_t i = 0; i < 16384; ++i) states.push_back((i * 838861u + 7u) & 0xFFFFFF);
    std::vector<std::uint32_t> side_by_side = states;
    skip_cycles(side_by_side);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::uint32_t next = generator.generate_cycle(states[i]);
        ASSERT_EQ(skip_cycle(states[i]), next) << "state " << states[i];
        ASSERT_EQ(side_by_side[i], next) << "state " << states[i] << " among others";
    }
}

// Each run walked picture by picture until a picture comes again. The
// steps are kept, as the walks share them.
struct PlainWalk {
    std::vector<std::vector<std::uint32_t>> pictures;  // each run's, until the first repeat
    std::vector<std::uint32_t> before_loop;
    std::set<std::uint32_t> loop_lengths;
    std::set<std::uint32_t> all_pictures;
};

PlainWalk walk_plainly(const std::vector<std::uint32_t>& first_states,
                       const std::function<std::uint32_t(std::uint32_t)>& step) {
    std::unordered_map<std::uint32_t, std::uint32_t> next;
    PlainWalk walk;
    for (const std::uint32_t first : first_states) {
        std::map<std::uint32_t, std::uint32_t> seen;  // state -> its index in the run
        std::vector<std::uint32_t> pictures;
        std::uint32_t state = first;
        while (!seen.contains(state)) {
            seen[state] = static_cast<std::uint32_t>(pictures.size());
            pictures.push_back(state);
            auto [at, added] = next.try_emplace(state, 0);
            if (added) at->second = step(state);
            state = at->second;
        }
        walk.before_loop.push_back(seen[state]);
        walk.loop_lengths.insert(static_cast<std::uint32_t>(pictures.size()) - seen[state]);
        walk.all_pictures.insert(pictures.begin(), pictures.end());
        walk.pictures.push_back(std::move(pictures));
    }
    return walk;
}

// A few runs: their walks still go all round the loop, which is long.
const std::vector<std::uint32_t>& few_runs() {
    static const std::vector<std::uint32_t> runs = {0,          1 << 8,   12 << 8, 4321 << 8,
                                                    65535 << 8, 0x123456, 0xABCDEF};
    return runs;
}

// With the map program's own generator.
const PlainWalk& plain_walk() {
    static ProgramGenerator generator;
    static const PlainWalk walk = walk_plainly(
        few_runs(), [](std::uint32_t state) { return generator.generate_cycle(state); });
    return walk;
}

TEST(ReducedCensus, EqualsThePlainWalk) {
    const RunGraph graph(few_runs(), skip_cycles);
    const Census census = take_census(graph);
    const PlainWalk& plain = plain_walk();
    EXPECT_EQ(census.runs, few_runs().size());
    EXPECT_EQ(census.pictures, plain.all_pictures.size());
    const std::vector<std::uint32_t> loops = census.loop_lengths;
    EXPECT_EQ(std::set<std::uint32_t>(loops.begin(), loops.end()), plain.loop_lengths);
    EXPECT_EQ(census.most_before_loop,
              *std::max_element(plain.before_loop.begin(), plain.before_loop.end()));
    double total = 0;
    for (std::size_t run = 0; run < few_runs().size(); ++run) {
        EXPECT_EQ(graph.pictures_before_loop(static_cast<std::uint32_t>(run)),
                  plain.before_loop[run]);
        total += plain.before_loop[run];
    }
    EXPECT_DOUBLE_EQ(census.mean_before_loop, total / static_cast<double>(few_runs().size()));
}

// Where each run shows a state first, for states before and on the loop,
// and how long the loop is where they lie on it.
TEST(ReducedGraph, EachRunShowsAStateWhereItsPlainWalkDoes) {
    const RunGraph graph(few_runs(), skip_cycles);
    const PlainWalk& plain = plain_walk();
    for (std::size_t from = 0; from < few_runs().size(); ++from) {
        const std::vector<std::uint32_t>& pictures = plain.pictures[from];
        for (const std::size_t at :
             {std::size_t{0}, std::size_t{1}, pictures.size() / 2, pictures.size() - 1}) {
            const std::uint32_t state = pictures[at];
            std::vector<RunShowing> expected;
            for (std::uint32_t run = 0; run < few_runs().size(); ++run) {
                const auto& walk = plain.pictures[run];
                const auto found = std::find(walk.begin(), walk.end(), state);
                if (found != walk.end()) {
                    expected.push_back({run, static_cast<std::uint32_t>(found - walk.begin()) + 1});
                }
            }
            const std::vector<RunShowing> showing = graph.runs_showing(state);
            ASSERT_EQ(showing.size(), expected.size()) << "state " << state;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(showing[i].run, expected[i].run) << "state " << state;
                EXPECT_EQ(showing[i].first, expected[i].first) << "state " << state;
            }
            const bool on_loop = at >= plain.before_loop[from];
            EXPECT_EQ(graph.loop_length_at(state).has_value(), on_loop) << "state " << state;
            if (on_loop) {
                EXPECT_EQ(*graph.loop_length_at(state), *plain.loop_lengths.begin());
            }
        }
    }
    EXPECT_TRUE(graph.runs_showing(0xFFFFFF - 1).empty());
}

// The "name: value" lines.
std::map<std::string, std::string> census_lines(const std::string& text) {
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) lines[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return lines;
}

// The whole census: its loop is a plain walk's, it holds the few runs'
// pictures, and every picture a run shows lies within the --first limit.
// The walk takes the draw-counting step, which the test above holds to the
// generator, as the whole census is too slow for the generator itself.
TEST(WholeCensus, HasThePlainWalksLoopAndFitsTheFirstLimit) {
    std::ostringstream printed;
    print_census(take_census(graph_of_all_runs()), printed);
    const auto lines = census_lines(printed.str());
    ASSERT_EQ(lines.size(), 6u) << printed.str();
    EXPECT_EQ(lines.at("runs"), "65536");
    EXPECT_EQ(lines.at("loops"), "1");
    const PlainWalk plain = walk_plainly(few_runs(), skip_cycle);
    ASSERT_EQ(plain.loop_lengths.size(), 1u);
    EXPECT_EQ(std::stoul(lines.at("loop length")), *plain.loop_lengths.begin());
    EXPECT_GE(std::stoul(lines.at("different pictures")), plain.all_pictures.size());
    const unsigned long most_before = std::stoul(lines.at("most pictures before the loop"));
    EXPECT_GE(most_before, *std::max_element(plain.before_loop.begin(), plain.before_loop.end()));
    EXPECT_LE(most_before + *plain.loop_lengths.begin(), static_cast<unsigned long>(MAX_PICTURE));
}

}  // namespace
}  // namespace mapgen
