/*
 * Tests how a CellMap takes float indices: which entry an index reaches, and what happens when it
 * reaches none. The cells are filled with their own numbers plus 1000, and a ScriptedRunTime
 * collects the errors that get and set raise. One parameterised suite covers indices that work,
 * another those that do not, and a last test covers zero().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "interfaces/run_time_errors.h"
#include "map/map_program.h"
#include "tests/unit/float_names.h"
#include "tests/unit/scripted_run_time.h"

namespace mapgen {

namespace {

// Entry n holds 1000 + n, so a read tells which entry it reached.
CellMap numbered_cells(ScriptedRunTime& run_time) {
    CellMap cells;
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) {
        cells.set(static_cast<float>(n), 1000.0f + n, run_time);
    }
    return cells;
}

struct GoodIndex {
    float index;
    int entry;
};

void PrintTo(const GoodIndex& c, std::ostream* os) {
    *os << float_text(c.index) << " to entry " << c.entry;
}

class GoodIndices : public testing::TestWithParam<GoodIndex> {};

TEST_P(GoodIndices, RoundToTheNearestEntryHalvesToEven) {
    ScriptedRunTime run_time;
    CellMap cells = numbered_cells(run_time);
    const GoodIndex& c = GetParam();
    EXPECT_EQ(cells.get(c.index, run_time), 1000.0f + c.entry);
    // Writing through the float index and reading by entry number shows that set rounds as get
    // does.
    cells.set(c.index, -1.0f, run_time);
    EXPECT_EQ(cells[c.entry], -1.0f);
    EXPECT_TRUE(run_time.errors.empty());
}

// Halves show the rule: 1.5 and 2.5 both reach 2. 2600.5 still reaches the last entry, since its
// even neighbour is 2600; rounding up would leave the array.
INSTANTIATE_TEST_SUITE_P(
    Indices, GoodIndices,
    testing::Values(GoodIndex{1.0f, 1}, GoodIndex{1.5f, 2}, GoodIndex{2.5f, 2}, GoodIndex{3.5f, 4},
                    GoodIndex{1.4999999f, 1}, GoodIndex{0.50000006f, 1}, GoodIndex{7.49f, 7},
                    GoodIndex{2600.0f, 2600}, GoodIndex{2600.5f, 2600}, GoodIndex{2599.5f, 2600}),
    [](const auto& info) {
        return float_name(info.param.index) + "ToEntry" + std::to_string(info.param.entry);
    });

class BadIndices : public testing::TestWithParam<float> {};

TEST_P(BadIndices, RaiseSubscriptOutOfRangeSkipTheStoreAndReadEntryOne) {
    ScriptedRunTime run_time;
    CellMap cells = numbered_cells(run_time);
    const CellMap before = cells;
    const float index = GetParam();

    EXPECT_EQ(cells.get(index, run_time), 1001.0f);
    cells.set(index, -1.0f, run_time);
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) ASSERT_EQ(cells[n], before[n]);
    // One error comes from get and one from set; the plain [] reads add none.
    EXPECT_EQ(run_time.errors,
              (std::vector<int>{ERROR_SUBSCRIPT_OUT_OF_RANGE, ERROR_SUBSCRIPT_OUT_OF_RANGE}));
}

// 0.5 is a tie that goes to 0, and 2600.501 rounds to 2601, so both just miss the range 1 to 2600.
INSTANTIATE_TEST_SUITE_P(Indices, BadIndices,
                         testing::Values(0.0f, 0.5f, -0.5f, -1.0f, 2601.0f, 2601.5f, 2600.501f,
                                         1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity()));

TEST(CheckedArray, ZeroKeepsEveryEntryAndClearsIt) {
    ScriptedRunTime run_time;
    CellMap cells = numbered_cells(run_time);
    cells.zero();
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) ASSERT_EQ(cells.get(n, run_time), 0.0f);
    cells.set(2600, 5.0f, run_time);
    EXPECT_EQ(cells[2600], 5.0f);
    EXPECT_TRUE(run_time.errors.empty());
}

}  // namespace

}  // namespace mapgen
