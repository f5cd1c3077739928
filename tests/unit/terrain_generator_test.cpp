/*
 * Drives the map generator with chosen or seeded draws and checks the cells, the edges and the
 * number of draws. Scripted cases supply the draws in the order the generator asks for them: a
 * band's left edge and width, then for each row a move and one roll for each cell strictly inside
 * the strip. Seeded cases run from a random state and compare cells or a digest of them. A row
 * covers 49 cells and the next one starts 48 further on, so neighbouring rows share a cell. A cell
 * on an edge takes its colour from the roll carried over from the cell visited before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "map/map_program.h"
#include "tests/unit/recording_screen.h"
#include "tests/unit/scripted_run_time.h"

namespace mapgen {

namespace {

// B blue, G green, Y yellow, N brown: the generator's four colour codes.
char letter_of(float code) {
    // The map holds its codes as floats. A cell still at 0 comes out as '?', which is how the
    // tests notice a cell that was not set.
    switch (static_cast<int>(code)) {
        case 1:
            return 'B';
        case 2:
            return 'G';
        case 6:
            return 'N';
        case 14:
            return 'Y';
        default:
            return '?';
    }
}

std::string cells_as_letters(const CellMap& cells, int first, int last) {
    std::string letters;
    for (int n = first; n <= last; ++n) letters += letter_of(cells[n]);
    return letters;
}

// program is given the screen and the run time, so both must stay declared before it: members are
// constructed in order and destroyed in reverse.
struct Generator {
    ScriptedRunTime run_time;
    RecordingScreen screen;
    MapProgram program{screen, run_time};
};

// One row, cells 1..49, from chosen draws: the edges, the move and the
// rolls (1..30) of the cells strictly inside the strip.
struct RowCase {
    const char* name;
    // Matters when offset 0 lies on an edge, as that cell has none before it in its row: 24 makes
    // it yellow, 0 leaves it blue.
    float roll_before;  // what the cell visited before left in terrain_roll
    // The right edge starts at left + width, and move changes one edge before the row is coloured:
    // 0 takes the left edge out by 3, 1 brings it in by 4, 2 brings the right edge in by 3, 3
    // takes it out by 4. So 10, 5, 0 gives 10..15 and then 7..15.
    int left, width, move;
    // One roll for each offset inside the moved edges and within 0..48, from left to right. Edges
    // 14..19 need four, for offsets 15..18.
    std::vector<int> rolls;
    std::string colours;  // offsets 0..48
    float left_after, right_after;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside RowCase for
// failures to show the case's name.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedRows : public testing::TestWithParam<RowCase> {};

TEST_P(GeneratedRows, FollowTheEdgeAndColourRules) {
    const RowCase& c = GetParam();
    Generator g;
    g.run_time.script = {unit_for(c.left, 48), unit_for(c.width, 10), unit_for(c.move, 4)};
    // Rolls count from 1 but draws from 0, so roll 24 is scripted as 23 out of 30.
    for (int roll : c.rolls) g.run_time.script.push_back(unit_for(roll - 1, 30));
    g.program.state().terrain_roll = c.roll_before;

    BandEdges edges;
    g.program.generate_band({1, 1}, edges);

    EXPECT_EQ(cells_as_letters(g.program.state().cell_map, 1, 49), c.colours);
    // A draw for a cell on an edge or outside the strip would make this count too high, and a
    // missing roll would make it too low.
    EXPECT_EQ(g.run_time.draws, g.run_time.script.size());
    EXPECT_EQ(edges.left_edge, c.left_after);
    EXPECT_EQ(edges.right_edge, c.right_after);
    // Cell 50 would belong to a second row; bounds of 1 and 1 allow just the row that starts at 1.
    EXPECT_EQ(g.program.state().cell_map[50], 0.0f);
    EXPECT_TRUE(g.screen.calls.empty());
}

// Runs of blue for the cells outside the strip. The colours of a case must add up to 49 letters;
// in the first one 7 + 1 + 7 + 1 + 33.
const std::string B7(7, 'B'), B10(10, 'B'), B14(14, 'B'), B29(29, 'B'), B32(32, 'B'), B33(33, 'B'),
    B38(38, 'B'), B40(40, 'B'), B41(41, 'B'), B48(48, 'B'), B49(49, 'B');

// The first case stands on both sides of each colour change: rolls 1 and 23 are green, 24 is
// yellow, 25 and 30 are brown. Its last roll, 24, also colours the right edge at offset 15, while
// the left edge at offset 7 follows an outside cell and is blue.
INSTANTIATE_TEST_SUITE_P(
    Rows, GeneratedRows,
    testing::Values(
        // Edges 10..15 become 7..15: 8..14 inside, 7 and 15 on the edges.
        RowCase{"LeftEdgeMovesOutByThree",
                0,
                10,
                5,
                0,
                {1, 23, 24, 25, 30, 2, 24},
                B7 + "B" + "GGYNNGY" + "Y" + B33,
                7,
                15},
        RowCase{"LeftEdgeMovesInByFour",
                0,
                10,
                9,
                1,
                {24, 1, 26, 23},
                B14 + "B" + "YGNG" + "G" + B29,
                14,
                19},
        RowCase{"RightEdgeMovesInByThree",
                0,
                10,
                9,
                2,
                {1, 24, 1, 24, 27},
                B10 + "B" + "GYGYN" + "N" + B32,
                10,
                16},
        RowCase{"RightEdgeMovesOutByFour",
                0,
                10,
                2,
                3,
                {30, 30, 24, 24, 5},
                B10 + "B" + "NNYYG" + "G" + B32,
                10,
                16},
        RowCase{"CrossedEdgesAreAllBlue", 24, 20, 1, 1, {}, B49, 24, 21},
        RowCase{"EqualEdgesKeepOnlyTheCarriedCell", 24, 0, 3, 2, {}, "Y" + B48, 0, 0},
        RowCase{"FirstCellOfACycleOnAnEdgeIsBlue",
                0,
                3,
                4,
                0,
                {2, 3, 24, 4, 5, 26},
                "B" + std::string("GGYGGN") + "N" + B41,
                0,
                7},
        RowCase{"FirstCellOfABandCarriesTheRollBefore",
                24,
                3,
                4,
                0,
                {2, 3, 24, 4, 5, 26},
                "Y" + std::string("GGYGGN") + "N" + B41,
                0,
                7},
        RowCase{"LeftEdgeBelowZeroPutsOffsetZeroInside",
                0,
                1,
                9,
                0,
                {1, 2, 3, 24, 25, 26, 27, 28, 29, 23},
                "GGGYNNNNNG" + std::string("G") + B38,
                -2,
                10},
        RowCase{"RightEdgeAbove48PutsOffset48Inside",
                0,
                40,
                9,
                3,
                {24, 1, 1, 1, 1, 1, 1, 25},
                B40 + "B" + "YGGGGGGN",
                40,
                53}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(TerrainGenerator, LastCellOfARowIsSetAgainAsTheFirstOfTheNext) {
    Generator g;
    // Row 1: edges -2..10, cell 49 (offset 48) blue. Row 2 from cell 49:
    // edges -5..10, cell 49 (offset 0) inside with roll 24.
    g.run_time.script = {unit_for(1, 48), unit_for(9, 10), unit_for(0, 4)};
    // Ten rolls for offsets 0..9. Offset 10 is the right edge and repeats the last green, which
    // makes cells 1..11 green.
    for (int i = 0; i < 10; ++i) g.run_time.script.push_back(unit_for(0, 30));
    // Row 2 draws a move but no new left edge or width: it goes on from the edges of row 1, so -2
    // becomes -5.
    g.run_time.script.push_back(unit_for(0, 4));
    g.run_time.script.push_back(unit_for(23, 30));
    for (int i = 0; i < 9; ++i) g.run_time.script.push_back(unit_for(0, 30));

    BandEdges edges;
    g.program.generate_band({1, 49}, edges);

    const CellMap& cells = g.program.state().cell_map;
    EXPECT_EQ(cells_as_letters(cells, 1, 11), std::string(11, 'G'));
    EXPECT_EQ(cells_as_letters(cells, 12, 48), std::string(37, 'B'));
    EXPECT_EQ(cells_as_letters(cells, 49, 59), "Y" + std::string(10, 'G'));
    EXPECT_EQ(cells_as_letters(cells, 60, 97), std::string(38, 'B'));
    EXPECT_EQ(cells[98], 0.0f);
    EXPECT_EQ(g.run_time.draws, g.run_time.script.size());
    // The row start goes 1, 49, 97; 97 is past the bound of 49, so it ends the band without a row
    // of its own and cell 98 stays 0.
    EXPECT_EQ(g.program.state().row_start, 97.0f);
}

TEST(TerrainGenerator, DrawsAreScaledInDoublePrecision) {
    // 11883861 / 2^24 * 48 is 34 - 2^-20: 33 in double precision, while a
    // single-precision product rounds it up to 34.
    Generator g;
    // The numerator is below 2^24, so the float holds the draw exactly and any rounding comes from
    // the product.
    g.run_time.script = {11883861 / 16777216.0f, unit_for(0, 10), unit_for(3, 4)};
    for (int i = 0; i < 3; ++i) g.run_time.script.push_back(unit_for(0, 30));
    BandEdges edges;
    g.program.generate_band({1, 1}, edges);
    EXPECT_EQ(edges.left_edge, 33.0f);
    EXPECT_EQ(edges.right_edge, 37.0f);
    // The width of 0 and a move out by 4 give edges 33..37. Offsets 34, 35 and 36 are inside, so
    // three rolls follow the first three draws.
    EXPECT_EQ(g.run_time.draws, 6u);
}

// Chosen draws for a whole map in which the first cell of bands 2, 3 and 4
// lies on an edge and the band before ends with a roll that is not 0.
std::vector<float> script_ending_bands_with(const int (&last_roll)[3]) {
    std::vector<float> script;
    auto draw = [&script](int value, int n) { script.push_back(unit_for(value, n)); };
    // Band 1: edges 47..56 and the right edge moving out, so offset 48 is
    // the only cell inside in each of its 13 rows.
    draw(47, 48);
    draw(9, 10);
    // Rows of band 1 start at 1, 49 and so on up to 577, the last start not above 600, which makes
    // 13. Offset 48 of row 13 is the last cell the band visits, so its roll is the one band 2
    // begins with.
    for (int row = 1; row <= 13; ++row) {
        draw(3, 4);
        draw((row == 13 ? last_roll[0] : 1) - 1, 30);
    }
    // Bands 2 and 3: edges 3..3, the left one moving to 0 in the first row,
    // then the right one moving out by 4 a row until offset 48 is inside.
    for (int band = 2; band <= 3; ++band) {
        // Moving the left edge from 3 to 0 puts the band's first cell on an edge, where the
        // carried roll shows.
        draw(3, 48);
        draw(0, 10);
        draw(0, 4);
        draw(0, 30);  // offsets 1 and 2
        draw(0, 30);
        // right repeats the edge the generator holds in each row: 3 + 4 = 7 in row 2 and 51 in row
        // 13, from where the row's end at offset 48 limits the rolls. If the two got out of step,
        // each later value would be taken for the wrong draw.
        for (int row = 2, right = 7; row <= 15; ++row, right += 4) {
            draw(3, 4);
            for (int offset = 1; offset < right && offset <= 48; ++offset) {
                // Starts 48 apart from 500 up to 1172, and from 1100 up to 1772, make 15 rows.
                const bool last = row == 15 && offset == 48;
                draw((last ? last_roll[band - 1] : 1) - 1, 30);
            }
        }
    }
    // Band 4 begins like them; the rest comes from the random source.
    draw(3, 48);
    draw(0, 10);
    draw(0, 4);
    return script;
}

TEST(TerrainGenerator, FirstCellOfEachLaterBandCarriesTheRollTheBandBeforeEndedWith) {
    const int last_roll[3] = {24, 30, 24};
    Generator g;
    g.run_time.script = script_ending_bands_with(last_roll);
    g.program.generate_map();
    // Having drawn more than the script holds shows that all of it was used and that band 4 went
    // on from the random source.
    ASSERT_GT(g.run_time.draws, g.run_time.script.size());
    const CellMap& cells = g.program.state().cell_map;
    // Cells 500 and 1100 are offset 0 of their bands and show rolls 24 and 30. Offsets 1 and 2
    // roll green, and offset 3, the right edge, repeats that.
    EXPECT_EQ(cells_as_letters(cells, 500, 503), "YGGG");
    EXPECT_EQ(cells_as_letters(cells, 1100, 1103), "NGGG");
    EXPECT_EQ(letter_of(cells[1700]), 'Y');
}

// FNV-1a over the colour codes of cells 1..2600.
std::uint32_t digest(const CellMap& cells) {
    std::uint32_t h = 2166136261u;
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) {
        // Each code goes in as one number. The codes fit in a byte, so this equals hashing bytes;
        // the product wraps at 32 bits, as the hash needs.
        h ^= static_cast<std::uint32_t>(cells[n]);
        h *= 16777619u;
    }
    return h;
}

// Counts the cells strictly inside the strip, row by row, by looking at the
// program between its steps: at the last cell of a row its edges are final.
class InsideCounter {
  public:
    void look(const ProgramState& s) {
        if (s.row_start != row_start_) {
            // Rows of one band start 48 apart, so any other step, such as 577 to 500, means a new
            // band. The first start, 1, is not 0 + 48 either, which takes band_ from -1 to 0
            // before it is used as an index.
            if (s.row_start != row_start_ + 48) ++band_;  // a band begins
            row_start_ = s.row_start;
        }
        // Several looks may fall on the last cell of a row; counted_row_ lets the row count once.
        if (s.cell_index != s.row_start + 48 || counted_row_ == s.row_start) return;
        counted_row_ = s.row_start;
        ++rows;
        const BandEdges& e = s.band_edges[band_];
        for (int offset = 0; offset <= 48; ++offset) {
            // Strict on both sides, since a cell on an edge draws no roll. The loop stays within
            // 0..48 because an edge can lie outside the row, as -5 or 53 do.
            inside += offset > e.left_edge && offset < e.right_edge ? 1 : 0;
        }
    }

    int rows = 0;
    std::size_t inside = 0;

  private:
    float row_start_ = 0;
    float counted_row_ = -1;
    int band_ = -1;
};

constexpr std::uint32_t STATES[] = {0, 1, 327680, 0x5EFC00, 0xABCDEF, 0xFFFFFF, 4242, 777777};

TEST(TerrainGenerator, EveryCycleSetsCells1To2420OnlyToTheFourCodes) {
    Generator g;
    g.run_time.random.set_random_state(STATES[4]);
    for (int cycle = 0; cycle < 20; ++cycle) {
        g.program.generate_map();
        const CellMap& cells = g.program.state().cell_map;
        for (int n = 1; n <= 2420; ++n) {
            const char letter = letter_of(cells[n]);
            ASSERT_NE(letter, '?') << "cell " << n << " = " << cells[n];
        }
        // The last row of band 4 starts at 2372 and ends at 2420, so the 180 cells after it must
        // still be 0.
        for (int n = 2421; n <= 2600; ++n) ASSERT_EQ(cells[n], 0.0f) << "cell " << n;
        g.program.reset_state();
    }
    EXPECT_TRUE(g.run_time.errors.empty());
    EXPECT_TRUE(g.screen.calls.empty());
}

TEST(TerrainGenerator, DrawsOncePerEdgeAndRowAndOncePerCellInside) {
    for (std::uint32_t state : STATES) {
        Generator g;
        g.run_time.random.set_random_state(state);
        InsideCounter counter;
        // Raised here and again in each callback to keep the looks coming: a row whose last cell
        // is not looked at would be missing from the 58.
        g.run_time.pending = true;
        g.run_time.on_check_quit = [&](int) {
            counter.look(g.program.state());
            g.run_time.pending = true;
        };
        g.program.generate_map();
        EXPECT_EQ(counter.rows, 58) << state;
        // Band 1 has 13 rows and the other three 15 each, 58 moves in all. A left edge and a width
        // for each of the four bands add 8, which gives 66.
        EXPECT_EQ(g.run_time.draws, 66 + counter.inside) << state;
        EXPECT_GT(counter.inside, 0u) << state;
    }
}

TEST(TerrainGenerator, BandsRunInOrderAndTheLaterBandWinsTheOverlap) {
    int replaced[4] = {};
    for (std::uint32_t state : STATES) {
        Generator whole, banded;
        whole.run_time.random.set_random_state(state);
        banded.run_time.random.set_random_state(state);
        whole.program.generate_map();

        const BandBounds bands[] = {{1, 600}, {500, 1200}, {1100, 1800}, {1700, 2400}};
        // The start of each band's last row plus 48: 577 + 48 = 625, then 1172, 1772 and 2372 in
        // the same way.
        const int last_cell_set[] = {625, 1220, 1820, 2420};
        std::vector<CellMap> after;
        for (int b = 0; b < 4; ++b) {
            banded.program.generate_band(bands[b], banded.program.state().band_edges[b]);
            // A copy for each band, because the next call writes over part of the same map.
            after.push_back(banded.program.state().cell_map);
            for (int n = 1; n <= 2600; ++n) {
                // Checks both ways: no gap up to the last cell set so far, and nothing written
                // beyond it.
                ASSERT_EQ(after[b][n] != 0.0f, n <= last_cell_set[b])
                    << "band " << b << " cell " << n;
            }
        }
        const CellMap& final_cells = whole.program.state().cell_map;
        EXPECT_EQ(digest(final_cells), digest(after[3])) << state;
        EXPECT_EQ(whole.run_time.draws, banded.run_time.draws) << state;

        // Each overlap holds the later band's values.
        for (int b = 1; b < 4; ++b) {
            // The overlaps are cells 500..625, 1100..1220 and 1700..1820. They do not meet, so
            // after band b its overlap is final and can be compared with the whole map.
            for (int n = static_cast<int>(bands[b].band_start); n <= last_cell_set[b - 1]; ++n) {
                ASSERT_EQ(final_cells[n], after[b][n]) << "cell " << n;
                replaced[b] += after[b][n] != after[b - 1][n] ? 1 : 0;
            }
        }
    }
    // And those differ from the earlier band's somewhere, or the check above says nothing.
    for (int b = 1; b < 4; ++b) EXPECT_GT(replaced[b], 0) << "band " << b;
}

TEST(TerrainGenerator, SameRandomStateGivesTheSameMap) {
    for (std::uint32_t state : STATES) {
        Generator first, second;
        first.run_time.random.set_random_state(state);
        second.run_time.random.set_random_state(state);
        first.program.generate_map();
        second.program.generate_map();
        EXPECT_EQ(digest(first.program.state().cell_map), digest(second.program.state().cell_map));
        EXPECT_EQ(first.run_time.draws, second.run_time.draws);
        // Equal end states also show that whatever is drawn next would be the same in both.
        EXPECT_EQ(first.run_time.random.random_state(), second.run_time.random.random_state());
    }
}

TEST(TerrainGenerator, SuccessiveCyclesContinueOneSequence) {
    Generator run;
    run.run_time.random.set_random_state(STATES[2]);
    run.program.generate_map();
    const std::uint32_t first_map = digest(run.program.state().cell_map);
    const std::uint32_t state_between = run.run_time.random.random_state();
    run.program.reset_state();
    // If a reset put the random state back, the second map would repeat the first.
    EXPECT_EQ(run.run_time.random.random_state(), state_between);
    run.program.generate_map();

    Generator fresh;
    fresh.run_time.random.set_random_state(state_between);
    fresh.program.generate_map();
    EXPECT_EQ(digest(run.program.state().cell_map), digest(fresh.program.state().cell_map));
    EXPECT_NE(digest(run.program.state().cell_map), first_map);
    EXPECT_TRUE(run.run_time.seeds.empty());
}

// Pinned from the generator as it stands; a change here changes every
// picture and must be deliberate.
struct GoldenCase {
    std::uint32_t random_state;
    std::uint32_t digest;
    // Pinned beside the digest because an extra draw can leave this map alike and still shift the
    // maps that follow it.
    std::size_t draws;
};

// A random state's six hex digits: the first four are its run number.
std::string hex(std::uint32_t value) {
    char text[16];
    // Zeros fill up to six digits, so 327680 gives 050000 and the test name State050000. A 32-bit
    // value has at most eight digits, which fit with the end mark.
    std::snprintf(text, sizeof text, "%06X", value);
    return text;
}

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << "random state 0x" << hex(c.random_state);
}

class GoldenMaps : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenMaps, StayAsTheyWere) {
    Generator g;
    g.run_time.random.set_random_state(GetParam().random_state);
    g.program.generate_map();
    EXPECT_EQ(digest(g.program.state().cell_map), GetParam().digest);
    EXPECT_EQ(g.run_time.draws, GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(Pinned, GoldenMaps,
                         testing::Values(GoldenCase{0, 3863755902u, 301},
                                         GoldenCase{327680, 2807813157u, 513},
                                         GoldenCase{0x5EFC00, 3837984799u, 164},
                                         GoldenCase{0xABCDEF, 43176976u, 289}),
                         [](const auto& info) { return "State" + hex(info.param.random_state); });

}  // namespace

}  // namespace mapgen
