// The state search on pictures whose states are known: it finds the state,
// every state it gives draws the boxes, a few hidden boxes do not stop it,
// and boxes no cycle draws give none.
#include "find/state_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "headless/program_generator.h"
#include "runs/run_start.h"
#include "tests/find/known_boxes.h"

namespace mapgen {
namespace {

// Picture `number` of run `run`: the state its cycle starts from.
std::uint32_t state_of_picture(std::uint32_t run, int number) {
    ProgramGenerator generator;
    std::uint32_t state = start_random_state(RunNumber{run});
    for (int picture = 1; picture < number; ++picture) state = generator.generate_cycle(state);
    return state;
}

// Whether `state` draws every box that is not hidden as `boxes` has it.
bool draws(std::uint32_t state, const VisibleBoxes& boxes) {
    const VisibleBoxes drawn = boxes_of_state(state);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] != HIDDEN_BOX && boxes[i] != drawn[i]) return false;
    }
    return true;
}

struct SearchCase {
    const char* name;
    std::uint32_t run;
    int number;
    std::size_t first_hidden, hidden;  // boxes hidden from this one on
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class StatesDrawing : public testing::TestWithParam<SearchCase> {};

TEST_P(StatesDrawing, FindTheStateThatDrewThePicture) {
    const SearchCase& c = GetParam();
    const std::uint32_t state = state_of_picture(c.run, c.number);
    VisibleBoxes boxes = boxes_of_state(state);
    std::fill_n(boxes.begin() + static_cast<std::ptrdiff_t>(c.first_hidden), c.hidden, HIDDEN_BOX);

    const std::vector<std::uint32_t> found = states_drawing(boxes);

    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_NE(std::find(found.begin(), found.end(), state), found.end());
    for (const std::uint32_t other : found) EXPECT_TRUE(draws(other, boxes)) << other;
}

INSTANTIATE_TEST_SUITE_P(Pictures, StatesDrawing,
                         testing::Values(SearchCase{"FirstOfRun0", 0, 1, 0, 0},
                                         SearchCase{"FirstOfRun4321", 4321, 1, 0, 0},
                                         SearchCase{"Picture300OfRun12", 12, 300, 0, 0},
                                         SearchCase{"SecondOfTheLastRun", RUN_COUNT - 1, 2, 0, 0},
                                         SearchCase{"FourHiddenAtTheTopLeft", 5, 1, 0, 4},
                                         SearchCase{"FourHiddenMidway", 5, 1, 1200, 4},
                                         SearchCase{"AColumnHidden", 9, 3, 48 * 20, 48}),
                         testing::PrintToStringParamName());

TEST(StatesDrawing, NoneForBoxesNoCycleDraws) {
    // Land in every box: the first row's strip cannot reach both its ends.
    VisibleBoxes land{};
    land.fill(COLOR_GREEN);
    EXPECT_TRUE(states_drawing(land).empty());
    // A known picture with one box of sea turned yellow, a colour only land takes.
    VisibleBoxes changed = boxes_of_state(start_random_state(RunNumber{0}));
    const auto sea = std::find(changed.begin(), changed.end(), COLOR_BLUE);
    ASSERT_NE(sea, changed.end());
    *sea = COLOR_YELLOW;
    EXPECT_TRUE(states_drawing(changed).empty());
}

}  // namespace
}  // namespace mapgen
