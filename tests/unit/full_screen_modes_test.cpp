/*
 * Checks which full-screen modes are chosen from a screen's list for a 640x480 raster, and how key
 * presses step through them. The table cases compare the result of full_screen_modes in order. The
 * later tests drive display_step_after, where step 0 is the window and steps 1 to modes are the
 * full-screen modes.
 */
#include "window/full_screen_modes.h"

#include <gtest/gtest.h>

#include <vector>

namespace mapgen {

namespace {

struct ModesCase {
    const char* name;
    std::vector<VideoMode> listed;
    std::vector<VideoMode> steps;
};

void PrintTo(const ModesCase& c, std::ostream* os) {
    *os << c.name;
}

class FullScreenModeCases : public testing::TestWithParam<ModesCase> {};

TEST_P(FullScreenModeCases, ChooseLeastExcessThenLeastExcessFourByThree) {
    const ModesCase& c = GetParam();
    const std::vector<VideoMode> steps = full_screen_modes(c.listed, 640, 480);
    // Stops on a length mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(steps.size(), c.steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].width, c.steps[i].width) << "step " << i;
        EXPECT_EQ(steps[i].height, c.steps[i].height) << "step " << i;
    }
}

// Excess is the extra width plus the extra height: 800x500 has 160 + 20 = 180, while 800x600 has
// 160 + 120 = 280. 720x680 also has 80 + 200 = 280, and of such a tie the mode listed last wins. A
// second step follows only if the first is not 4:3 and a 4:3 mode holds the raster.
INSTANTIATE_TEST_SUITE_P(
    Lists, FullScreenModeCases,
    testing::Values(
        ModesCase{"ListedOnA1024x768Screen",
                  {{1024, 768}, {864, 486}, {800, 600}, {720, 480}, {640, 480}},
                  {{640, 480}}},
        ModesCase{
            "LeastExcessIsNotFourByThree", {{800, 500}, {800, 600}}, {{800, 500}, {800, 600}}},
        ModesCase{
            "OrderOfListingDoesNotMatter", {{800, 600}, {800, 500}}, {{800, 500}, {800, 600}}},
        ModesCase{"TieGoesToTheModeListedLast", {{800, 600}, {720, 680}}, {{720, 680}, {800, 600}}},
        ModesCase{"TieWonByAFourByThreeMode", {{720, 680}, {800, 600}}, {{800, 600}}},
        ModesCase{"WideScreenOnly", {{1280, 720}, {1920, 1080}}, {{1280, 720}}},
        ModesCase{"WideScreenAndALargeFourByThree",
                  {{1600, 1200}, {1280, 720}},
                  {{1280, 720}, {1600, 1200}}},
        ModesCase{"NarrowerOrLowerModesExcluded",
                  {{639, 480}, {640, 479}, {600, 800}, {1024, 400}, {1024, 768}},
                  {{1024, 768}}},
        ModesCase{"NothingHoldsTheRaster", {{639, 480}, {640, 479}, {320, 240}}, {}},
        ModesCase{"EmptyList", {}, {}}),
    [](const testing::TestParamInfo<ModesCase>& info) { return info.param.name; });

TEST(FullScreenModes, AltEnterCyclesWindowThenEachModeThenWindow) {
    for (int modes = 0; modes <= 2; ++modes) {
        int step = 0;
        std::vector<int> visited;
        // Two full rounds, so the return to the window is followed by a fresh start: 1, 2, 0, 1,
        // 2, 0 for two modes.
        for (int press = 0; press < 2 * (modes + 1); ++press) {
            step = display_step_after(step, 1, modes);
            visited.push_back(step);
        }
        std::vector<int> expected;
        for (int round = 0; round < 2; ++round) {
            for (int k = 1; k <= modes; ++k) expected.push_back(k);
            expected.push_back(0);
        }
        EXPECT_EQ(visited, expected) << modes << " modes";
    }
}

struct PressesCase {
    int step;
    int presses;
    int modes;
    int expected;
};

TEST(FullScreenModes, PressesTakenTogetherAdvanceOneStepEach) {
    // Steps count modulo modes + 1: 5 presses from step 1 with 2 modes give 6 mod 3 = 0.
    const PressesCase cases[] = {
        {0, 0, 2, 0}, {1, 0, 2, 1}, {0, 2, 2, 2}, {0, 2, 1, 0}, {1, 2, 2, 0},
        {2, 2, 2, 1}, {0, 3, 2, 0}, {1, 5, 2, 0}, {0, 2, 0, 0},
    };
    for (const PressesCase& c : cases) {
        EXPECT_EQ(display_step_after(c.step, c.presses, c.modes), c.expected)
            << c.presses << " presses from step " << c.step << " with " << c.modes << " modes";
    }
}

}  // namespace

}  // namespace mapgen
