// The record --find words, for pictures whose runs and times are known:
// the README's and docs/pictures', and states chosen to show each shape.
#include "runs/find_answer.h"

#include <gtest/gtest.h>

#include "runs/picture_runs.h"
#include "runtime/day_clock.h"

namespace mapgen {

namespace {

constexpr std::int64_t DAY = DayClock::MS_PER_DAY;

// Milliseconds since midnight, the unit of every time compared here: ms_at(2, 1, 16) is ((2 * 60 +
// 1) * 60 + 16) * 1000 = 7,276,000. Nothing checks the ranges.
constexpr std::int64_t ms_at(std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t ms = 0) {
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

// The state a run starts with is the one its picture number 1 shows, so the tests below can expect
// the place {run, 1} for it.
std::uint32_t first_state(std::uint32_t run) {
    return start_random_state(RunNumber{run});
}

// The question holds the run or time asked for (nullopt for all runs), whether to list everything,
// and the present time in milliseconds since midnight. Each call builds its own finder, so no test
// depends on another's questions.
FindAnswer answer_of(const FindQuestion& question, std::vector<std::uint32_t> states) {
    RunFinder finder(question, false);
    return finder.answer(states);
}

// Fits only answers about all runs that tell their states one by one; for a summary or a
// RunAnswer, std::get throws. The result refers into the answer, so the answer must be a named
// variable that outlives it.
const std::vector<StateInRuns>& states_shown(const FindAnswer& answer) {
    return std::get<std::vector<StateInRuns>>(std::get<AllRunsAnswer>(answer).shown);
}

// Times nearest now: those before it, latest first, then those after.
struct NearestNow {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::uint32_t run;
    std::int64_t now;
    // In the order expected, not by distance alone: at 23:59:00 the start at 23:06:41.292, 52
    // minutes back, still precedes the one at 00:02:58.490, 4 minutes ahead.
    std::vector<std::int64_t> listed;
};

// GoogleTest finds this by the argument's type and prints the name for a failed case instead of
// the struct's bytes.
void PrintTo(const NearestNow& c, std::ostream* out) {
    *out << c.name;
}

class FindAnswerNearestNow : public testing::TestWithParam<NearestNow> {};

TEST_P(FindAnswerNearestNow, ListsTheLatestBeforeNowFirst) {
    const NearestNow& c = GetParam();
    const FindAnswer answer = answer_of({RunNumber{c.run}, false, c.now}, {first_state(c.run)});
    const RunAnswer& run = std::get<RunAnswer>(answer);
    // Must stop the test here on failure, since front() of an empty vector is undefined.
    ASSERT_EQ(run.shown.size(), 1u);
    // A run asked for by number carries RunStarts, its times of day; one asked for by time carries
    // a TimeApart instead, as the last test shows.
    EXPECT_EQ(std::get<RunStarts>(run.shown.front().start).listed, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    FindAnswer, FindAnswerNearestNow,
    testing::Values(
        // At 02:01:16 the run of docs/pictures/map-s63208-000001.png starts
        // 33 minutes before and 74 seconds after.
        NearestNow{"DocsPicture",
                   63208,
                   ms_at(2, 1, 16),
                   {ms_at(1, 28, 22, 336), ms_at(2, 2, 30, 303), ms_at(2, 22, 36, 292)}},
        // Just before midnight the evening's time comes first, then the
        // next day's.
        NearestNow{"RoundMidnight",
                   4321,
                   ms_at(23, 59, 0),
                   {ms_at(23, 6, 41, 292), ms_at(0, 2, 58, 490), ms_at(0, 28, 4, 94)}},
        // Nothing before now is as near as these.
        NearestNow{"AllAfterNow",
                   4321,
                   ms_at(0, 0, 10),
                   {ms_at(0, 2, 58, 490), ms_at(0, 28, 4, 94), ms_at(0, 51, 52, 116)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A state that starts no picture of any run.
std::uint32_t unshown_state() {
    // Searched for once and kept, because building the graph of all runs and scanning it need not
    // be repeated for each caller.
    static const std::uint32_t state = [] {
        const RunGraph runs = graph_of_all_runs();
        // Counts up from 1 to the first state with no showing; the loop ends only because such a
        // state exists.
        std::uint32_t s = 1;
        while (!runs.runs_showing(s).empty()) ++s;
        return s;
    }();
    return state;
}

// The README's example: the first picture of run 4321, at 00:03:17.
TEST(FindAnswer, OfAllRunsTellsTheEarliestPlaceAndItsRunsTimes) {
    // The time now decides the order of listed: 00:02:58.490 is 18.51 s before 00:03:17 and leads,
    // and the next two starts come after it.
    const FindAnswer answer = answer_of({std::nullopt, false, ms_at(0, 3, 17)}, {1106176});
    EXPECT_EQ(std::get<AllRunsAnswer>(answer).run_count, RUN_COUNT);
    ASSERT_EQ(states_shown(answer).size(), 1u);
    const StateInRuns& shown = states_shown(answer).front();
    EXPECT_EQ(shown.state, 1106176u);
    EXPECT_EQ(shown.earliest.place, (RunShowing{4321, 1}));
    EXPECT_EQ(shown.earliest.starts.first, ms_at(0, 2, 58, 490));
    // Counts all the run's starts in a day, though listed holds just three of them when not
    // everything is asked for.
    EXPECT_EQ(shown.earliest.starts.count, 26u);
    EXPECT_EQ(shown.earliest.starts.listed,
              (std::vector<std::int64_t>{ms_at(0, 2, 58, 490), ms_at(0, 28, 4, 94),
                                         ms_at(0, 51, 52, 116)}));
    EXPECT_EQ(shown.runs_showing, 1u);
    EXPECT_FALSE(shown.loop_length.has_value());
    // Stays empty unless everything is asked for; runs_showing still gives the count.
    EXPECT_TRUE(shown.every.empty());
    EXPECT_TRUE(std::get<AllRunsAnswer>(answer).unshown.empty());
}

TEST(FindAnswer, WithAllListsEveryTimeAndEveryRun) {
    const FindAnswer answer = answer_of({std::nullopt, true, 0}, {1106176});
    ASSERT_EQ(states_shown(answer).size(), 1u);
    const StateInRuns& shown = states_shown(answer).front();
    EXPECT_EQ(shown.earliest.starts.listed, start_times_of_run(4321));
    EXPECT_EQ(shown.every, (std::vector<RunShowing>{{4321, 1}}));
}

// Up to three states are told one by one, the earliest place first, and
// those no run shows after them; more get one summary.
TEST(FindAnswer, FewStatesOneByOneManyInASummary) {
    // Given out of order, with the unshown state in the middle, so that the order of the answer
    // cannot come from the input. Both shown states are at picture 1, and the lower run goes
    // first.
    const FindAnswer few =
        answer_of({std::nullopt, false, 0}, {first_state(2), unshown_state(), first_state(0)});
    const std::vector<StateInRuns>& each = states_shown(few);
    ASSERT_EQ(each.size(), 2u);
    EXPECT_EQ(each[0].state, first_state(0));
    EXPECT_EQ(each[0].earliest.place, (RunShowing{0, 1}));
    EXPECT_EQ(each[1].earliest.place, (RunShowing{2, 1}));
    EXPECT_EQ(std::get<AllRunsAnswer>(few).unshown, std::vector<std::uint32_t>{unshown_state()});

    // Five states, past the limit of three, bring the summary; one of them is in no run, hence 5
    // states but 4 in runs.
    const std::vector<std::uint32_t> states{first_state(3), first_state(1), first_state(2),
                                            unshown_state(), first_state(0)};
    const FindAnswer many = answer_of({std::nullopt, true, 0}, states);
    const auto& summary = std::get<StatesSummary>(std::get<AllRunsAnswer>(many).shown);
    EXPECT_EQ(summary.states, 5u);
    EXPECT_EQ(summary.states_in_runs, 4u);
    EXPECT_EQ(summary.earliest.place, (RunShowing{0, 1}));
    EXPECT_EQ(summary.every, runs_showing_any(graph_of_all_runs(), states));
    EXPECT_EQ(summary.runs_showing, summary.every.size());
    for (const std::uint32_t run : {0u, 1u, 2u, 3u}) {
        // Position equals run number here because the list goes by run and runs 0 to 3 each show
        // their own first state; at() throws if the list is shorter.
        EXPECT_EQ(summary.every.at(run), (RunShowing{run, 1}));
    }
}

TEST(FindAnswer, NoRunShowsItNamesTheStates) {
    const FindAnswer all = answer_of({std::nullopt, false, 0}, {unshown_state()});
    EXPECT_TRUE(states_shown(all).empty());
    EXPECT_EQ(std::get<AllRunsAnswer>(all).unshown, std::vector<std::uint32_t>{unshown_state()});

    // Asking for one run gives a RunAnswer even when nothing is found, and no other run is counted
    // either.
    const FindAnswer run = answer_of({RunNumber{5}, false, 0}, {unshown_state()});
    EXPECT_TRUE(std::get<RunAnswer>(run).shown.empty());
    EXPECT_EQ(std::get<RunAnswer>(run).others_showing, 0u);
    EXPECT_EQ(std::get<RunAnswer>(run).unshown, std::vector<std::uint32_t>{unshown_state()});
}

// README: run 63208 starts at 14:03:28, so 14:03:27 is a second off.
TEST(FindAnswer, ARunThatNeverShowsItNamesTheRunsThatDo) {
    const FindAnswer by_number = answer_of({RunNumber{4322}, false, 0}, {1106176});
    const RunAnswer& number = std::get<RunAnswer>(by_number);
    EXPECT_TRUE(number.shown.empty());
    ASSERT_EQ(number.others.size(), 1u);
    EXPECT_EQ(number.others.front().place, (RunShowing{4321, 1}));
    // Asked by number, there is no time to measure from, so the other run comes without a start.
    EXPECT_FALSE(number.others.front().start.has_value());
    EXPECT_EQ(number.others_showing, 1u);

    const StartTime second{ms_at(14, 3, 27), true};
    const FindAnswer by_time = answer_of({second, false, 0}, {first_state(63208)});
    const RunAnswer& time = std::get<RunAnswer>(by_time);
    // A second can cover more than one run, so the expected count is taken from runs_of_start
    // rather than written down.
    EXPECT_EQ(time.asked.size(), runs_of_start(second).size());
    EXPECT_TRUE(time.shown.empty());
    ASSERT_FALSE(time.others.empty());
    EXPECT_EQ(time.others.front().place, (RunShowing{63208, 1}));
    ASSERT_TRUE(time.others.front().start.has_value());
    EXPECT_EQ(time.others.front().start->ms, ms_at(14, 3, 28));
    // The start minus the time asked for, positive when later: 14:03:28 less 14:03:27 is 1000 ms.
    EXPECT_EQ(time.others.front().start->offset_ms, 1000);
}

// The run asked for by its time: its place, its start nearest that time
// and how far off.
TEST(FindAnswer, TheRunAskedForByTimeTellsItsPlaceAndStart) {
    const FindAnswer answer =
        answer_of({StartTime{ms_at(14, 3, 28), true}, false, 0}, {first_state(63208)});
    const RunAnswer& run = std::get<RunAnswer>(answer);
    ASSERT_EQ(run.shown.size(), 1u);
    EXPECT_EQ(run.shown.front().place, (RunShowing{63208, 1}));
    EXPECT_EQ(run.shown.front().state, first_state(63208));
    const TimeApart start = std::get<TimeApart>(run.shown.front().start);
    EXPECT_EQ(start.ms, ms_at(14, 3, 28));
    EXPECT_EQ(start.offset_ms, 0);
}

}  // namespace
}  // namespace mapgen
